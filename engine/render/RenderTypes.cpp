/*
 * Gives reflection what it needs to handle rendering data by name: the texts of the enumerators,
 * then the records and components, then the asset loaders. RegisterRenderTypes is the entry point
 * and runs these steps in that order; the enumeration tables sit in a helper that only this source
 * file can call. Each enumeration has its own table, picked by the template argument, so Skybox
 * can be both a clear mode and an ambient mode without a clash. What a type exposes is written in
 * the type's own code, as in Renderer::Describe, so a new field is added there and a new type
 * here.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderLoaders.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/TextureFormat.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

// Each row ties a text to an enumerator explicitly, so rows can be reordered freely unless two of
// them share a value. CameraClearFlags has such a pair: with Color moved above SolidColor, cameras
// would be written out under the older name.
void RegisterEnums() {
    // "Color" is the older name of SolidColor; reading accepts both, writing uses the first.
    RegisterEnum<CameraClearFlags>({{"Skybox", CameraClearFlags::Skybox},
                                    {"SolidColor", CameraClearFlags::SolidColor},
                                    {"Color", CameraClearFlags::SolidColor},
                                    {"Depth", CameraClearFlags::Depth},
                                    {"Nothing", CameraClearFlags::Nothing}});
    // The texts are separate from the C++ identifiers. Renaming an enumerator leaves existing data
    // readable as long as its string here stays the same, while changing a string cuts off data
    // that uses the old one, unless the old string is kept as a second row, as for Color above.
    RegisterEnum<ShadowCastingMode>({{"Off", ShadowCastingMode::Off},
                                     {"On", ShadowCastingMode::On},
                                     {"TwoSided", ShadowCastingMode::TwoSided},
                                     {"ShadowsOnly", ShadowCastingMode::ShadowsOnly}});
    // The enumerators carry the bone count as their value (Bone1 = 1, Bone2 = 2, Bone4 = 4, and
    // Auto = 0), so 3 is a gap with neither an enumerator nor a name.
    RegisterEnum<SkinQuality>({{"Auto", SkinQuality::Auto},
                               {"Bone1", SkinQuality::Bone1},
                               {"Bone2", SkinQuality::Bone2},
                               {"Bone4", SkinQuality::Bone4}});
    RegisterEnum<LightType>({{"Spot", LightType::Spot},
                             {"Directional", LightType::Directional},
                             {"Point", LightType::Point},
                             {"Area", LightType::Area}});
    RegisterEnum<LightShadows>(
        {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
    RegisterEnum<AmbientMode>({{"Skybox", AmbientMode::Skybox},
                               {"Trilight", AmbientMode::Trilight},
                               {"Flat", AmbientMode::Flat},
                               {"Custom", AmbientMode::Custom}});
    RegisterEnum<FogMode>({{"Linear", FogMode::Linear},
                           {"Exponential", FogMode::Exponential},
                           {"ExponentialSquared", FogMode::ExponentialSquared}});
    RegisterEnum<AnimatorControllerParameterType>({{"Float", AnimatorControllerParameterType::Float},
                                                   {"Int", AnimatorControllerParameterType::Int},
                                                   {"Bool", AnimatorControllerParameterType::Bool},
                                                   {"Trigger", AnimatorControllerParameterType::Trigger}});
    RegisterEnum<AnimatorConditionMode>({{"If", AnimatorConditionMode::If},
                                         {"IfNot", AnimatorConditionMode::IfNot},
                                         {"Greater", AnimatorConditionMode::Greater},
                                         {"Less", AnimatorConditionMode::Less},
                                         {"Equals", AnimatorConditionMode::Equals},
                                         {"NotEqual", AnimatorConditionMode::NotEqual}});
    RegisterEnum<AnimatorUpdateMode>({{"Normal", AnimatorUpdateMode::Normal},
                                      {"AnimatePhysics", AnimatorUpdateMode::AnimatePhysics},
                                      {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    // Goals (feet and hands) and hints (knees and elbows) are different enumerations, so LeftFoot
    // is a name for a goal but not for a hint, and the other way round for LeftKnee.
    RegisterEnum<AvatarIKGoal>({{"LeftFoot", AvatarIKGoal::LeftFoot},
                                {"RightFoot", AvatarIKGoal::RightFoot},
                                {"LeftHand", AvatarIKGoal::LeftHand},
                                {"RightHand", AvatarIKGoal::RightHand}});
    RegisterEnum<AvatarIKHint>({{"LeftKnee", AvatarIKHint::LeftKnee},
                                {"RightKnee", AvatarIKHint::RightKnee},
                                {"LeftElbow", AvatarIKHint::LeftElbow},
                                {"RightElbow", AvatarIKHint::RightElbow}});
    // The rows follow the face order usual in graphics APIs: +X, -X, +Y, -Y, +Z, -Z. That helps
    // the reader only; which face a name means is decided by the enumerator beside it.
    RegisterEnum<CubemapFace>({{"PositiveX", CubemapFace::PositiveX},
                               {"NegativeX", CubemapFace::NegativeX},
                               {"PositiveY", CubemapFace::PositiveY},
                               {"NegativeY", CubemapFace::NegativeY},
                               {"PositiveZ", CubemapFace::PositiveZ},
                               {"NegativeZ", CubemapFace::NegativeZ}});
    // These names overlap only partly with those of RenderTextureFormat below. ARGB32 and RGB565
    // occur in both, but the half-float format is RGBAHalf here and ARGBHalf there, so a name
    // valid for a plain texture may be unknown for a render texture.
    RegisterEnum<TextureFormat>({{"Alpha8", TextureFormat::Alpha8},
                                 {"RGB24", TextureFormat::RGB24},
                                 {"RGBA32", TextureFormat::RGBA32},
                                 {"ARGB32", TextureFormat::ARGB32},
                                 {"RGB565", TextureFormat::RGB565},
                                 {"RGBAHalf", TextureFormat::RGBAHalf},
                                 {"RGBAFloat", TextureFormat::RGBAFloat},
                                 {"DXT1", TextureFormat::DXT1},
                                 {"DXT5", TextureFormat::DXT5},
                                 {"ETC2_RGBA8", TextureFormat::ETC2_RGBA8}});
    RegisterEnum<RenderTextureFormat>({{"ARGB32", RenderTextureFormat::ARGB32},
                                       {"Depth", RenderTextureFormat::Depth},
                                       {"ARGBHalf", RenderTextureFormat::ARGBHalf},
                                       {"RGB565", RenderTextureFormat::RGB565},
                                       {"ARGBFloat", RenderTextureFormat::ARGBFloat},
                                       {"Default", RenderTextureFormat::Default}});
}

}  // namespace

// No flag here remembers an earlier call: a second call runs every step again. Being callable more
// than once therefore rests on each registration accepting a repeat, and a step added here has to
// accept one too.
void RegisterRenderTypes(TypeRegistry& registry) {
    // Takes no registry, unlike the registrations below, so the enumeration names do not go
    // through the registry passed in. They are in place before any type with an enumeration field,
    // such as Renderer with its shadowCastingMode, is registered.
    RegisterEnums();

    // The small records come ahead of the components they belong with: the particle modules before
    // ParticleSystem, the animator records before Animator.
    registry.Register<ParticleSystemMainModule>();
    registry.Register<ParticleBurst>();
    registry.Register<ParticleSystemEmissionModule>();
    registry.Register<AnimatorState>();
    registry.Register<AnimatorParameter>();
    registry.Register<AnimatorCondition>();
    registry.Register<AnimatorTransition>();
    registry.Register<RenderSettings>();

    registry.Register<Camera>();
    registry.Register<MeshFilter>();
    // The base is registered in its own right and ahead of the kinds of renderer that follow.
    // SkinnedMeshRenderer and SpriteRenderer name it as their base in Describe and list only their
    // own additions.
    registry.Register<Renderer>();
    registry.Register<MeshRenderer>();
    registry.Register<SkinnedMeshRenderer>();
    registry.Register<SpriteRenderer>();
    registry.Register<LineRenderer>();
    registry.Register<TrailRenderer>();
    registry.Register<Light>();
    registry.Register<Projector>();
    registry.Register<ParticleSystem>();
    registry.Register<Terrain>();
    registry.Register<Animator>();

    // Runs last, when the types above are already registered; like the enumerations it is not
    // handed the registry.
    RegisterRenderLoaders();
}

}  // namespace engine
