#pragma once
// The panel stack of a scene (index 0 is the top). Panels are loaded by id from the panel table
// "WidgetDatabase", parented under the scene's panel canvas (or the most recent active extra
// canvas), shown with their show tween and closed last in, first out; pooled panels are kept for
// the next push, others are destroyed when their hide completes.
#include <memory>
#include <vector>

#include "core/helpers/wSingleton.h"
#include "engine/core/Ref.h"
#include "ui/panels/Widget.h"
#include "ui/panels/WidgetData.h"
#include "ui/panels/WidgetDatabase.h"
#include "ui/panels/WidgetPushData.h"

namespace engine {
class CanvasScaler;
class Transform;
}  // namespace engine

namespace Norvik::Widget {

class WidgetManager : public wSingleton<WidgetManager> {
public:
    bool debugLog = false;
    engine::Ref<engine::Transform> m_parent;
    std::vector<engine::Ref<engine::CanvasScaler>> additionParent;
    std::vector<engine::Ref<Widget>> m_stack;
    std::vector<engine::Ref<Widget>> m_pooledWidgets;
    std::shared_ptr<WidgetDatabase> m_database;

    // ---- opening ----
    // Every form returns the panel pushed, or none when it could not be opened (an id without a
    // row, a template without a panel, a tabbed id that is no tabbed panel: all logged).
    Widget* Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive, bool firstChild,
                 bool isPlayShowTween);
    Widget* Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive,
                 bool lastInteractive, bool firstChild, bool isPlayShowTween);
    Widget* Push(const WidgetPushData* data);
    Widget* SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild);
    Widget* PushWidgets(const std::vector<WidgetName>& ids);
    Widget* PushWidgets(bool lastActive, bool isPlayShowTween, const std::vector<WidgetName>& ids);
    Widget* PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                        const std::vector<WidgetName>& ids);
    void PushWidgets(const std::vector<WidgetPushData>& datas);

    // ---- closing ----
    void Pop(bool isPlayShowTween);
    void Pop(WidgetName id, bool isPlayShowTween);
    void SetPopOver(WidgetName id);
    void PopAllWidgets();
    void UnWindStack();

    // ---- queries ----
    int nowStackSize() const { return static_cast<int>(m_stack.size()); }
    Widget* GetTopWidget() const { return GetWidget(0); }
    Widget* GetWidget(int index) const;
    Widget* GetWidget(WidgetName name) const;
    bool CheckTopWidget(WidgetName id) const;
    bool CheckWidget(WidgetName id) const;
    void UpdateWidget(WidgetName name);
    // The first row with the id; none without one (an unreadable table is logged).
    const WidgetData* GetWidgetData(WidgetName id);
    void ResourceLoad(WidgetName id);
    void ClearNullItems();
    engine::Transform* TopAvailableParent();
    WidgetDatabase* Database();

    void Awake() override;

    static void Describe(engine::TypeBuilder<WidgetManager>& t);

private:
    Widget* PushPanel(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                      bool firstChild, bool isPlayShowTween, bool asTabbedPanel);
    // A loaded panel for the id: the pooled one, else a new instance of the row's template.
    Widget* AcquirePanel(WidgetName id, const WidgetData& row, bool& loadedNow);
    // A non-pooled panel leaves the loaded list and is destroyed: when its running hide completes,
    // or at once when no hide animation will complete.
    void RetirePanel(Widget* panel, bool hideAnimated);
    void Forget(Widget* panel);
    void ReshowBeneath(bool isPlayShowTween);
    void DebugLine(const std::string& line, bool asError = false) const;
};

}  // namespace Norvik::Widget
