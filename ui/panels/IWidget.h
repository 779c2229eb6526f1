/*
 * Lets code drive a panel through pure virtual calls without knowing its concrete class; Widget
 * implements it.
 */
#pragma once
// What the panel stack relies on of a panel.
#include "ui/panels/WidgetName.h"

namespace Norvik::Widget {

class IWidget {
public:
    // Virtual, so deleting a panel through an IWidget pointer runs the derived class's destructor.
    virtual ~IWidget() = default;
    virtual WidgetName Id() const = 0;
    virtual void SetId(WidgetName id) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    virtual bool IsPoolOnLoad() const = 0;
    virtual void SetIsPoolOnLoad(bool pooled) = 0;
    virtual void Init() = 0;
    virtual void Show(bool IsPlayTween) = 0;
    virtual void Hide(bool IsPlayTween) = 0;
    virtual void UpdateWidget() = 0;
    virtual void DestroyWidget() = 0;
};

}  // namespace Norvik::Widget
