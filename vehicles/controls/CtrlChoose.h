#pragma once
// The settings screen's steering choice: stores "CtrlType" and shows the check mark of the
// chosen layout.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class CtrlChoose : public engine::Script {
public:
    std::vector<engine::Ref<engine::GameObject>> yess;  // one check mark per layout
    int nowChoose = 0;

    void Choose1() { Choose(0); }
    void Choose2() { Choose(1); }
    void Choose3() { Choose(2); }

    void Start() override;

    static void Describe(engine::TypeBuilder<CtrlChoose>& t);

private:
    void Choose(int id);
    void ShowMark(int id);
};
