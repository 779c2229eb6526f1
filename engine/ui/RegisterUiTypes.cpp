/*
 * Gives the UI enumerations their string names and puts the UI records and components into the
 * type registry. RegisterUiTypes is the one entry point: it runs RegisterEnums first, then lists
 * the records, then the components. Enumerations go through RegisterEnum, which is not handed the
 * registry, while records and components are registered on the registry passed in. A new UI type
 * or enumeration needs its own entry here to be included.
 */
#include "engine/ui/RegisterUiTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

namespace engine {

namespace {

// Each entry pairs a string with an enumerator by hand. Renaming an enumerator in C++ therefore
// leaves its string as it was until that is edited too, and an enumerator added to an enum gets no
// name until a pair is added here.
void RegisterEnums() {
    // The draw list skips graphics whose root canvas is WorldSpace and treats the other two modes
    // alike.
    RegisterEnum<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                              {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                              {"WorldSpace", RenderMode::WorldSpace}});
    // The enums nested in a class are passed with their full scope, but their strings carry just
    // the last part, such as "Expand" for CanvasScaler::ScreenMatchMode::Expand.
    RegisterEnum<CanvasScaler::ScaleMode>({{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                           {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize},
                                           {"ConstantPhysicalSize", CanvasScaler::ScaleMode::ConstantPhysicalSize}});
    RegisterEnum<CanvasScaler::ScreenMatchMode>({{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                                                 {"Expand", CanvasScaler::ScreenMatchMode::Expand},
                                                 {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
    RegisterEnum<CanvasScaler::Unit>({{"Centimeters", CanvasScaler::Unit::Centimeters},
                                      {"Millimeters", CanvasScaler::Unit::Millimeters},
                                      {"Inches", CanvasScaler::Unit::Inches},
                                      {"Points", CanvasScaler::Unit::Points},
                                      {"Picas", CanvasScaler::Unit::Picas}});
    // One enum serves both text alignment and the child alignment of layout groups, so these nine
    // names apply to both. The pairs follow the order of the declaration, but each one names its
    // enumerator, so reordering them would not change which string goes with which value.
    RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                              {"UpperCenter", TextAnchor::UpperCenter},
                              {"UpperRight", TextAnchor::UpperRight},
                              {"MiddleLeft", TextAnchor::MiddleLeft},
                              {"MiddleCenter", TextAnchor::MiddleCenter},
                              {"MiddleRight", TextAnchor::MiddleRight},
                              {"LowerLeft", TextAnchor::LowerLeft},
                              {"LowerCenter", TextAnchor::LowerCenter},
                              {"LowerRight", TextAnchor::LowerRight}});
    RegisterEnum<FontStyle>({{"Normal", FontStyle::Normal},
                             {"Bold", FontStyle::Bold},
                             {"Italic", FontStyle::Italic},
                             {"BoldAndItalic", FontStyle::BoldAndItalic}});
    // "Overflow" is used by both wrap modes. The two lists stay apart because each is registered
    // under its own enum type, and the same holds for other repeated names such as "None",
    // "Horizontal" and "UpperLeft".
    RegisterEnum<HorizontalWrapMode>({{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    RegisterEnum<VerticalWrapMode>({{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
    // In the draw list, Sliced takes effect just when the sprite has a border, and Filled is the
    // type that reads the fill method, origin and amount.
    RegisterEnum<Image::Type>({{"Simple", Image::Type::Simple},
                               {"Sliced", Image::Type::Sliced},
                               {"Tiled", Image::Type::Tiled},
                               {"Filled", Image::Type::Filled}});
    // Horizontal and Vertical shorten the quad along one axis. The radial methods sweep a fan of
    // up to 90, 180 or 360 degrees, around a corner, the middle of an edge or the centre of the
    // rect.
    RegisterEnum<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                     {"Vertical", Image::FillMethod::Vertical},
                                     {"Radial90", Image::FillMethod::Radial90},
                                     {"Radial180", Image::FillMethod::Radial180},
                                     {"Radial360", Image::FillMethod::Radial360}});
    // Selectable::Transition and Toggle::ToggleTransition below are separate enums that both have
    // a None, so each needs its own list.
    RegisterEnum<Selectable::Transition>({{"None", Selectable::Transition::None},
                                          {"ColorTint", Selectable::Transition::ColorTint},
                                          {"SpriteSwap", Selectable::Transition::SpriteSwap},
                                          {"Animation", Selectable::Transition::Animation}});
    RegisterEnum<Toggle::ToggleTransition>({{"None", Toggle::ToggleTransition::None}, {"Fade", Toggle::ToggleTransition::Fade}});
    RegisterEnum<InputField::ContentType>({{"Standard", InputField::ContentType::Standard},
                                           {"Autocorrected", InputField::ContentType::Autocorrected},
                                           {"IntegerNumber", InputField::ContentType::IntegerNumber},
                                           {"DecimalNumber", InputField::ContentType::DecimalNumber},
                                           {"Alphanumeric", InputField::ContentType::Alphanumeric},
                                           {"Name", InputField::ContentType::Name},
                                           {"EmailAddress", InputField::ContentType::EmailAddress},
                                           {"Password", InputField::ContentType::Password},
                                           {"Pin", InputField::ContentType::Pin}});
    RegisterEnum<InputField::LineType>({{"SingleLine", InputField::LineType::SingleLine},
                                        {"MultiLineSubmit", InputField::LineType::MultiLineSubmit},
                                        {"MultiLineNewline", InputField::LineType::MultiLineNewline}});
    RegisterEnum<Scrollbar::Direction>({{"LeftToRight", Scrollbar::Direction::LeftToRight},
                                        {"RightToLeft", Scrollbar::Direction::RightToLeft},
                                        {"BottomToTop", Scrollbar::Direction::BottomToTop},
                                        {"TopToBottom", Scrollbar::Direction::TopToBottom}});
    RegisterEnum<ScrollRect::MovementType>({{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                            {"Elastic", ScrollRect::MovementType::Elastic},
                                            {"Clamped", ScrollRect::MovementType::Clamped}});
    // The four corners share their names with the corner values of TextAnchor but are a different
    // enum, so the two cannot stand in for each other.
    RegisterEnum<GridLayoutGroup::Corner>({{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                           {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                           {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                           {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
    RegisterEnum<GridLayoutGroup::Axis>({{"Horizontal", GridLayoutGroup::Axis::Horizontal},
                                         {"Vertical", GridLayoutGroup::Axis::Vertical}});
    RegisterEnum<GridLayoutGroup::Constraint>({{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                               {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                               {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
    // This is a different type from GridLayoutGroup::Axis above, though the names are the same.
    // Here the value picks the side that SetSizeWithCurrentAnchors resizes.
    RegisterEnum<RectTransform::Axis>({{"Horizontal", RectTransform::Axis::Horizontal},
                                       {"Vertical", RectTransform::Axis::Vertical}});
    RegisterEnum<WrapMode>({{"Default", WrapMode::Default},
                            {"Once", WrapMode::Once},
                            {"Clamp", WrapMode::Clamp},
                            {"Loop", WrapMode::Loop},
                            {"PingPong", WrapMode::PingPong},
                            {"ClampForever", WrapMode::ClampForever}});
    RegisterEnum<GradientMode>({{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}});
}

}  // namespace

// Fills the given registry. The groups run from simple to composite: enumerations, then records,
// then components.
void RegisterUiTypes(TypeRegistry& registry) {
    // Runs before any Register call, so the enum names are already in place when the types that
    // may use them are registered.
    RegisterEnums();
    // Records used in fields.
    registry.Register<RectOffset>();
    registry.Register<ColorBlock>();
    registry.Register<SpriteState>();
    // The key records come ahead of the types named for what they build: Keyframe before
    // AnimationCurve, and both gradient keys before Gradient.
    registry.Register<Keyframe>();
    registry.Register<AnimationCurve>();
    registry.Register<GradientColorKey>();
    registry.Register<GradientAlphaKey>();
    registry.Register<Gradient>();
    registry.Register<DropdownOption>();
    // Components.
    registry.Register<RectTransform>();
    // UIBehaviour names Script as its base when it describes itself, whereas RectTransform above
    // is a Transform. The two meet at run time: UIBehaviour::Awake adds a RectTransform to an
    // object that has none.
    registry.Register<UIBehaviour>();
    registry.Register<Canvas>();
    registry.Register<CanvasScaler>();
    registry.Register<CanvasGroup>();
    // Graphic is listed before Image, RawImage and Text, the three kinds of graphic that the draw
    // list knows how to emit.
    registry.Register<Graphic>();
    registry.Register<Image>();
    registry.Register<RawImage>();
    registry.Register<Text>();
    // Both masks clip the graphics below them to a rectangle in the draw list; Mask can also hide
    // the graphic on its own object.
    registry.Register<Mask>();
    registry.Register<RectMask2D>();
    // Shadow stands ahead of Outline, which the draw list collects as a Shadow and then tells
    // apart with a cast.
    registry.Register<Shadow>();
    registry.Register<Outline>();
    // Selectable comes before the interactive widgets, as Graphic does before the drawn ones.
    registry.Register<Selectable>();
    registry.Register<Button>();
    registry.Register<Toggle>();
    registry.Register<ToggleGroup>();
    registry.Register<InputField>();
    registry.Register<Scrollbar>();
    registry.Register<ScrollRect>();
    registry.Register<Dropdown>();
    registry.Register<LayoutElement>();
    // The layout groups run from the general to the specific; keep a new one below the group it
    // extends.
    registry.Register<LayoutGroup>();
    registry.Register<HorizontalOrVerticalLayoutGroup>();
    registry.Register<HorizontalLayoutGroup>();
    registry.Register<VerticalLayoutGroup>();
    registry.Register<GridLayoutGroup>();
}

}  // namespace engine
