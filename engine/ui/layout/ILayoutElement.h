#pragma once
// What a component says about the size it wants inside a layout group. Axis 0 is horizontal,
// 1 vertical; a negative value means "no opinion".
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinSize(int /*axis*/) const { return -1.0f; }
    virtual float PreferredSize(int /*axis*/) const { return -1.0f; }
    virtual float FlexibleSize(int /*axis*/) const { return -1.0f; }
    // When several components of an object answer, the highest priority wins.
    virtual int LayoutPriority() const { return 0; }
    // Run before the sizes of an axis are read (layout groups total their children here).
    virtual void CalculateLayoutInput(int /*axis*/) {}
};

}  // namespace engine
