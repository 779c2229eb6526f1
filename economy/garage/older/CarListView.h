#pragma once
// The paged car list of the older garage: one car button per car, built once, dragged one car at a
// time; the page a drag ends on becomes the garage's car. Without cars of its own it takes the
// garage's list, so the buttons always match the garage.
#include <memory>
#include <vector>

#include "core/records/Car.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/panels/Widget.h"

class CarButtonDrag;
class Garage;
class LevelListMaker;

class CarListView : public Norvik::Widget::Widget {
public:
    std::vector<std::shared_ptr<Car>> cars;
    engine::Ref<LevelListMaker> carButtonsMaker;
    engine::Ref<CarButtonDrag> carButtonDrag;
    std::vector<engine::Ref<engine::GameObject>> ButtonList;
    engine::Ref<Garage> garage;

    void CreatCarView();
    void FreshButtonState();
    void DragEnd(int number);

    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<CarListView>& t);

protected:
    void OnCreate() override;
};
