/*
 * Keeps the open panels in m_stack, top first, and the loaded instances in m_pooledWidgets,
 * whether or not they are marked as pooled. The opening calls that take ids end in PushPanel,
 * which gets a panel from AcquirePanel, hides or keeps the old top, places the new panel, shows it
 * and then adds it to the stack. Closing a top panel shows the one beneath, hides the top and lets
 * RetirePanel destroy it unless it is pooled. Showing and hiding may lead to listeners that change
 * the stack, so closing code holds panels by Ref and searches for them again before erasing.
 */
#include "ui/panels/WidgetManager.h"

#include <algorithm>
#include <string>

#include "core/helpers/ExtensityMethod.h"
#include "core/helpers/FloatText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/panels/CompositieWidget.h"

namespace Norvik::Widget {
namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}
std::string UnscaledTimeText() {
    return FloatText::Format(engine::Time::unscaledTime);
}

// A missing panel, or one without a canvas group, is left as it is.
void SetInteractable(Widget* panel, bool interactable) {
    if (!panel) return;
    if (engine::CanvasGroup* group = panel->CanvasGroup()) group->interactable = interactable;
}

}  // namespace

// ---- opening ----

Widget* WidgetManager::Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                            bool firstChild, bool isPlayShowTween) {
    return PushPanel(id, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween, false);
}

Widget* WidgetManager::Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive,
                            bool lastInteractive, bool firstChild, bool isPlayShowTween) {
    WidgetName pushed = id;
    // An id with no row of its own is taken to be a tab, so the tabbed panel is pushed in its
    // place. If the id does have a row, that panel opens by itself and compositieId plays no part.
    if (compositieId != WidgetName::None && !GetWidgetData(id)) pushed = compositieId;
    const bool tabbed = pushed == compositieId;
    Widget* panel =
        PushPanel(pushed, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween, tabbed);
    if (panel && tabbed)
        static_cast<CompositieWidget*>(panel)->ChangeToWidget(id, isPlayHideTween, isPlayShowTween);
    return panel;
}

Widget* WidgetManager::Push(const WidgetPushData* data) {
    return data ? data->Push() : nullptr;
}

Widget* WidgetManager::SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild) {
    return Push(id, false, lastActive, lastInteractive, firstChild, false);
}

Widget* WidgetManager::PushWidgets(const std::vector<WidgetName>& ids) {
    return PushWidgets(true, false, false, true, ids);
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool isPlayShowTween,
                                   const std::vector<WidgetName>& ids) {
    return PushWidgets(lastActive, false, false, isPlayShowTween, ids);
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool lastInteractive, bool firstChild,
                                   bool isPlayShowTween, const std::vector<WidgetName>& ids) {
    Widget* last = nullptr;
    // A copy, so the loop stays valid if a push changes the caller's list.
    const std::vector<WidgetName> order(ids);
    for (size_t i = 0; i < order.size(); ++i) {
        // With three ids the first two follow isPlayShowTween and the third, which ends on top, is
        // shown without a tween.
        const bool show = i + 1 < order.size() ? isPlayShowTween : false;
        last = Push(order[i], false, lastActive, lastInteractive, firstChild, show);
    }
    return last;
}

void WidgetManager::PushWidgets(const std::vector<WidgetPushData>& datas) {
    for (const WidgetPushData& data : std::vector<WidgetPushData>(datas)) data.Push();
}

Widget* WidgetManager::PushPanel(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                                 bool firstChild, bool isPlayShowTween, bool asTabbedPanel) {
    if (debugLog) DebugLine("start Push" + WidgetNameText(id) + " --> Time :" + UnscaledTimeText());
    // Destroyed panels leave empty entries; without this one of them could sit at index 0 and hide
    // the real top.
    ClearNullItems();

    Widget* top = GetTopWidget();
    // Pushing the id that is already on top returns the open panel as it is: it is not shown again
    // and the other arguments have no effect.
    if (top && top->Id() == id) {
        if (asTabbedPanel && !dynamic_cast<CompositieWidget*>(top)) {
            engine::LogError("Panel " + WidgetNameText(id) + " is not a tabbed panel; nothing opened", this);
            return nullptr;
        }
        return top;
    }

    const WidgetData* found = GetWidgetData(id);
    if (!found) {
        engine::LogError("No row for panel " + WidgetNameText(id) + " in the panel table; nothing opened",
                         this);
        return nullptr;
    }
    // A copy, because found points into the table's vector and would dangle if the table changed
    // while the panel is loaded and shown.
    const WidgetData row = *found;
    // The new panel is found or made before the top changes, so a failed load leaves the stack alone.
    bool loadedNow = false;
    Widget* panel = AcquirePanel(id, row, loadedNow);
    if (!panel) return nullptr;
    if (asTabbedPanel && !dynamic_cast<CompositieWidget*>(panel)) {
        engine::LogError("Panel " + WidgetNameText(id) + " is not a tabbed panel; nothing opened", this);
        // Only an instance made by this call is thrown away; a pooled one found by AcquirePanel
        // stays loaded for later pushes.
        if (loadedNow) {
            Forget(panel);
            panel->DestroyWidget();
        }
        return nullptr;
    }

    if (top) {
        // A dialog over a dialog replaces it even when lastActive is true. In other cases
        // lastActive decides: true leaves the old top visible in the stack, false hides it and
        // takes it out.
        const bool replace = !lastActive || (row.dialogWidget && top->IsDialogWidget());
        if (replace) top->Hide(isPlayHideTween);
        SetInteractable(top, lastInteractive);
        if (replace) {
            m_stack.erase(m_stack.begin());
            // A pooled panel stays in m_pooledWidgets after leaving the stack, which is how
            // AcquirePanel finds it next time.
            if (!top->IsPoolOnLoad()) RetirePanel(top, isPlayHideTween);
        }
    }

    engine::Transform* panelTransform = panel->transform();
    // A panel with its own canvas scaler is not reparented. It is recorded once as an extra
    // canvas, and later panels may be placed under it while it is active.
    if (engine::CanvasScaler* scaler = panel->GetComponent<engine::CanvasScaler>()) {
        if (std::find(additionParent.begin(), additionParent.end(), scaler) == additionParent.end())
            additionParent.emplace_back(scaler);
    } else if (engine::Transform* parent = TopAvailableParent()) {
        if (panelTransform->parent() != parent) panelTransform->SetParent(parent, false);
    }
    // Among siblings a later one draws on top, so the last place puts the panel in front and the
    // first place puts it behind.
    if (firstChild)
        panelTransform->SetAsFirstSibling();
    else
        panelTransform->SetAsLastSibling();

    // Init or Show may destroy the panel; the Ref notices this, so a dead panel is neither shown,
    // stacked nor returned.
    engine::Ref<Widget> alive(panel);
    panel->Init();
    if (alive) panel->Show(isPlayShowTween);
    if (!alive) return nullptr;
    // Added after Show, so code running inside Init or Show does not yet find this panel as the
    // top.
    m_stack.insert(m_stack.begin(), engine::Ref<Widget>(panel));
    return panel;
}

// Sets loadedNow only when a new instance was made, which tells the caller whether it may destroy
// the panel on failure.
Widget* WidgetManager::AcquirePanel(WidgetName id, const WidgetData& row, bool& loadedNow) {
    loadedNow = false;
    for (const auto& loaded : m_pooledWidgets) {
        if (loaded && loaded->Id() == id) {
            if (loaded->IsPoolOnLoad()) return loaded.get();
            // A non-pooled panel can still be listed while it is open or its hide animation runs.
            // It is not reused; a fresh instance is made below.
            break;  // only the first loaded panel of the id counts
        }
    }
    std::shared_ptr<engine::Template> source = engine::Resources::IsSafePath(row.perfabPath)
                                                   ? engine::Resources::Load<engine::Template>(row.perfabPath)
                                                   : nullptr;
    if (!source) {
        engine::LogError("No panel template at \"" + row.perfabPath + "\" for " + WidgetNameText(id), this);
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(source);
    Widget* panel = object ? object->GetComponent<Widget>() : nullptr;
    if (!panel) {
        engine::LogError("Template \"" + row.perfabPath + "\" of " + WidgetNameText(id) + " has no Widget",
                         this);
        if (object) engine::Destroy(object);
        return nullptr;
    }
    // The row's flags and id are copied to the instance, since closing and searching ask the panel
    // and not the table.
    panel->SetIsPoolOnLoad(row.PoolOnLoad);
    panel->SetIsDialogWidget(row.dialogWidget);
    panel->SetId(id);
    m_pooledWidgets.emplace_back(panel);
    loadedNow = true;
    return panel;
}

// ---- closing ----

void WidgetManager::Pop(bool isPlayShowTween) {
    if (debugLog)
        engine::Log(std::string("Pop ") + BoolText(isPlayShowTween) + " -> Time " + UnscaledTimeText(), this);
    ClearNullItems();
    if (m_stack.empty()) {
        engine::Log("<color=red>There is no more Widget in stack:</color> -> " + UnscaledTimeText(), this);
        return;
    }
    // Held by Ref, because showing the panel beneath or hiding this one may destroy it.
    engine::Ref<Widget> top = m_stack.front();
    // Must come before the erase: ReshowBeneath expects the closing panel at index 0 and the one
    // to uncover at index 1.
    ReshowBeneath(isPlayShowTween);
    if (!top) return;
    top->Hide(true);
    if (top && !top->IsPoolOnLoad()) RetirePanel(top.get(), true);
    // Searched for again instead of erasing index 0, as a listener may have pushed another panel
    // in the meantime.
    auto it = std::find(m_stack.begin(), m_stack.end(), top);
    if (it != m_stack.end()) m_stack.erase(it);
}

// Closes the entry nearest the top that has this id. Closing one further down leaves the top and
// its interactivity unchanged.
void WidgetManager::Pop(WidgetName id, bool isPlayShowTween) {
    if (debugLog)
        DebugLine("Pop " + WidgetNameText(id) + " -> " + BoolText(isPlayShowTween) + " -> Time " +
                      UnscaledTimeText(),
                  true);
    ClearNullItems();
    if (m_stack.empty()) {
        engine::Log("<color=red>There is no more item in stack:</color>", this);
        return;
    }
    auto it = std::find_if(m_stack.begin(), m_stack.end(),
                           [id](const engine::Ref<Widget>& w) { return w && w->Id() == id; });
    if (it == m_stack.end()) {
        engine::Log("<color=red>There is no Active Widget by this Id:</color> " + WidgetNameText(id), this);
        return;
    }
    // Copied out of the stack, since the iterator is no longer valid once a listener changes the
    // vector.
    engine::Ref<Widget> target = *it;
    // Only closing the top uncovers the entry beneath.
    if (it == m_stack.begin()) ReshowBeneath(isPlayShowTween);
    if (!target) return;
    target->Hide(true);
    if (target && !target->IsPoolOnLoad()) RetirePanel(target.get(), true);
    auto again = std::find(m_stack.begin(), m_stack.end(), target);
    if (again != m_stack.end()) m_stack.erase(again);
}

// Closes without a hide tween, so a non-pooled panel is destroyed at once. Unlike Pop, it does not
// show the entry beneath again.
void WidgetManager::SetPopOver(WidgetName id) {
    if (m_stack.empty()) {
        engine::Log("<color=red>There is no more item in stack:</color>", this);
        return;
    }
    Widget* target = GetWidget(id);
    if (!target) {
        engine::Log("<color=red>There is no Active Widget by this Id:</color> " + WidgetNameText(id), this);
        return;
    }
    engine::Ref<Widget> keep(target);
    target->Hide(false);
    if (keep && !keep->IsPoolOnLoad()) RetirePanel(keep.get(), false);
    auto it = std::find(m_stack.begin(), m_stack.end(), keep);
    if (it != m_stack.end()) m_stack.erase(it);
}

void WidgetManager::PopAllWidgets() {
    ClearNullItems();
    while (!m_stack.empty()) {
        const size_t before = m_stack.size();
        Pop(false);
        ClearNullItems();
        // With three entries, a pop leaves two; if a listener has pushed one by then, the size is
        // three again and the loop ends instead of running forever.
        if (m_stack.size() >= before) break;  // a listener pushed back as fast as we pop
    }
}

void WidgetManager::UnWindStack() {
    // Walks a copy, so the loop stays valid if destroying a panel changes the list. Pooled panels
    // go too, so the next push of any id loads a new instance.
    for (const auto& panel : std::vector<engine::Ref<Widget>>(m_pooledWidgets))
        if (panel) panel->DestroyWidget();
    m_stack.clear();
    m_pooledWidgets.clear();
}

// Call it while the closing panel is still at index 0. With fewer than two entries nothing lies
// beneath and nothing happens.
void WidgetManager::ReshowBeneath(bool isPlayShowTween) {
    if (m_stack.size() < 2) return;
    Widget* beneath = m_stack[1].get();
    if (!beneath) return;
    // Only a dialog replays its show tween; other panels appear without one. Interaction is then
    // turned back on, whatever lastInteractive set when the panel was covered.
    beneath->Show(beneath->IsDialogWidget() && isPlayShowTween);
    SetInteractable(beneath, true);
}

void WidgetManager::RetirePanel(Widget* panel, bool hideAnimated) {
    if (hideAnimated && panel->UITweens()) {
        engine::Ref<WidgetManager> self(this);
        engine::Ref<Widget> target(panel);
        // The completion may run after the stack or the panel is gone, so it captures Refs and
        // tests both. Until it runs, the panel stays in m_pooledWidgets and UnWindStack can still
        // destroy it.
        panel->SetHideCompletion([self, target] {
            if (!target) return;
            if (self) self->Forget(target.get());
            target->DestroyWidget();
        });
        return;
    }
    Forget(panel);
    panel->DestroyWidget();
}

// Takes the panel off the loaded list only; destroying it and removing it from m_stack are left to
// the caller.
void WidgetManager::Forget(Widget* panel) {
    auto it = std::find(m_pooledWidgets.begin(), m_pooledWidgets.end(), panel);
    if (it != m_pooledWidgets.end()) m_pooledWidgets.erase(it);
}

// ---- queries ----

Widget* WidgetManager::GetWidget(int index) const {
    // Returns null outside the range, so GetTopWidget gives null on an empty stack.
    if (index < 0 || index >= nowStackSize()) return nullptr;
    return m_stack[static_cast<size_t>(index)].get();
}

Widget* WidgetManager::GetWidget(WidgetName name) const {
    for (const auto& panel : m_stack)
        if (panel && panel->Id() == name) return panel.get();
    return nullptr;
}

// Also true for the tab that a tabbed top panel is showing. GetWidget and CheckWidget compare only
// the ids of stacked panels, so they can miss an id that matches here.
bool WidgetManager::CheckTopWidget(WidgetName id) const {
    Widget* top = GetTopWidget();
    if (!top) return false;
    if (top->Id() == id) return true;
    if (auto* tabbed = dynamic_cast<CompositieWidget*>(top))
        return tabbed->currentElement.tabWidget && tabbed->currentElement.id == id;
    return false;
}

bool WidgetManager::CheckWidget(WidgetName id) const {
    return GetWidget(id) != nullptr;
}

void WidgetManager::UpdateWidget(WidgetName name) {
    if (Widget* panel = GetWidget(name)) panel->UpdateWidget();
}

const WidgetData* WidgetManager::GetWidgetData(WidgetName id) {
    WidgetDatabase* table = Database();
    if (!table) {
        engine::LogError("There is no widget template found: " + WidgetNameText(id), this);
        return nullptr;
    }
    // The returned pointer is valid only until the table's rows change; copy the row to keep it
    // longer.
    for (const WidgetData& row : table->database)
        if (row.Id == id) return &row;
    return nullptr;
}

// Loads the template ahead of a push without making an instance. The result is not held here, and
// an unknown id or a refused path is skipped.
void WidgetManager::ResourceLoad(WidgetName id) {
    if (const WidgetData* row = GetWidgetData(id))
        if (engine::Resources::IsSafePath(row->perfabPath))
            engine::Resources::Load<engine::Template>(row->perfabPath);
}

void WidgetManager::ClearNullItems() {
    ExtensityMethod::ClearNullItem(m_stack);
    ExtensityMethod::ClearNullItem(m_pooledWidgets);
}

engine::Transform* WidgetManager::TopAvailableParent() {
    // Needed before the loop, which dereferences each entry without a test.
    ExtensityMethod::ClearNullItem(additionParent);
    // Goes from the newest entry back and falls to m_parent when no extra canvas is active. A
    // canvas keeps the place of its first recording, as pushing it again adds no second entry.
    for (auto it = additionParent.rbegin(); it != additionParent.rend(); ++it)
        if ((*it)->gameObject()->activeInHierarchy()) return (*it)->transform();
    return m_parent.get();
}

WidgetDatabase* WidgetManager::Database() {
    // A failed load leaves m_database empty, so the next call tries again.
    if (!m_database) m_database = engine::Resources::Load<WidgetDatabase>("WidgetDatabase");
    return m_database.get();
}

void WidgetManager::DebugLine(const std::string& line, bool asError) const {
    if (asError)
        engine::LogError(line, this);
    else
        engine::Log(line, this);
}

// ---- lifecycle ----

void WidgetManager::Awake() {
    // The base call comes first because the test below depends on m_instance being settled.
    wSingleton<WidgetManager>::Awake();
    if (m_instance.get() != this) return;  // a second stack removes itself
    if (!m_parent)
        if (engine::GameObject* parent = engine::GameObject::FindWithTag("Parent"))
            m_parent = parent->transform();
    if (!m_parent) {
        engine::LogError("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>", this);
        return;
    }
    if (!m_stack.empty())
        engine::LogError("m_stack is dirty while <color=red>Create new m_stack:</color> -> " +
                             FloatText::Format(engine::Time::time),
                         this);
    // Empties the list without destroying any panel; m_pooledWidgets is left untouched.
    m_stack.clear();
}

void WidgetManager::Describe(engine::TypeBuilder<WidgetManager>& t) {
    t.Base<engine::Script>();
    t.Field("debugLog", &WidgetManager::debugLog);
    t.Field("m_parent", &WidgetManager::m_parent);
    t.Field("additionParent", &WidgetManager::additionParent);
    t.Field("m_stack", &WidgetManager::m_stack);
    t.Field("m_pooledWidgets", &WidgetManager::m_pooledWidgets);
    t.Method("PopAllWidgets", &WidgetManager::PopAllWidgets);
    t.Method("UnWindStack", &WidgetManager::UnWindStack);
    t.Method("ClearNullItems", &WidgetManager::ClearNullItems);
}

}  // namespace Norvik::Widget
