#include "vehicles/controls/CtrlChoose.h"

#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "vehicles/controls/CarControlUI.h"

void CtrlChoose::ShowMark(int id) {
    nowChoose = id;
    for (size_t i = 0; i < yess.size(); ++i)
        if (yess[i]) yess[i]->SetActive(static_cast<int>(i) == id);
}

void CtrlChoose::Choose(int id) {
    engine::Prefs::SetInt(CarControlUI::kCtrlTypeKey, id);
    ShowMark(id);
}

void CtrlChoose::Start() { ShowMark(CarControlUI::StoredCtrlType()); }

void CtrlChoose::Describe(engine::TypeBuilder<CtrlChoose>& t) {
    t.Base<engine::Script>();
    t.Field("yess", &CtrlChoose::yess);
    t.Method("Choose1", &CtrlChoose::Choose1);
    t.Method("Choose2", &CtrlChoose::Choose2);
    t.Method("Choose3", &CtrlChoose::Choose3);
}
