/*
 * Describes the built-in shaders as plain data: a name, the properties with their defaults, a
 * render queue, and the names of the main texture and main colour properties. Small helpers build
 * one property each, the larger shaders have a function of their own, and BuiltinShaderDescs
 * collects them with some one-line entries. The code keeps no state and does no drawing; each call
 * builds a new list.
 */
#include "engine/render/BuiltinShaders.h"

namespace Engine {
namespace {

// A property has a vector slot and a float slot. This helper fills the vector and sets the float
// to 0; the numeric helpers below do the reverse, and a texture sets neither.
ShaderProperty ColorProp(const char* name, Vector4 value) { return {name, ShaderPropertyType::Color, value, 0.0f}; }
ShaderProperty TextureProp(const char* name) { return {name, ShaderPropertyType::Texture, {}, 0.0f}; }
ShaderProperty FloatProp(const char* name, float value) { return {name, ShaderPropertyType::Float, {}, value}; }
// Stores the default only. The description carries no bounds for the range, so code that needs
// limits can't read them from here.
ShaderProperty RangeProp(const char* name, float value) { return {name, ShaderPropertyType::Range, {}, value}; }
// The value travels in the float slot, as for the other numeric types; the Int type alone marks it
// as a whole number.
ShaderProperty IntProp(const char* name, float value) { return {name, ShaderPropertyType::Int, {}, value}; }

constexpr Vector4 kWhite{1, 1, 1, 1};
constexpr Vector4 kBlack{0, 0, 0, 1};

// The blend and depth switches that the surface-mode code of materials writes.
void AddBlendState(std::vector<ShaderProperty>& p) {
  // UrpLit does not use this helper. It lists the three blend and depth names itself, with the
  // same defaults of 1, 0 and 1, and has _Surface and _Blend in place of _Mode, so a change here
  // does not reach it.
  p.push_back(FloatProp("_Mode", 0));
  p.push_back(FloatProp("_SrcBlend", 1));
  p.push_back(FloatProp("_DstBlend", 0));
  p.push_back(FloatProp("_ZWrite", 1));
}

ShaderDesc Standard() {
  ShaderDesc d{"Standard", {}, RenderQueue::Geometry, "_MainTex", "_Color"};
  auto& p = d.properties;
  // This assignment replaces the whole list, so AddBlendState has to come after it; called
  // earlier, its four entries would be lost.
  p = {ColorProp("_Color", kWhite),       TextureProp("_MainTex"),           RangeProp("_Cutoff", 0.5f),
       RangeProp("_Glossiness", 0.5f),    RangeProp("_GlossMapScale", 1),    RangeProp("_Metallic", 0),
       TextureProp("_MetallicGlossMap"),  FloatProp("_SpecularHighlights", 1), FloatProp("_GlossyReflections", 1),
       FloatProp("_BumpScale", 1),        TextureProp("_BumpMap"),           RangeProp("_Parallax", 0.02f),
       TextureProp("_ParallaxMap"),       RangeProp("_OcclusionStrength", 1), TextureProp("_OcclusionMap"),
       ColorProp("_EmissionColor", kBlack), TextureProp("_EmissionMap"),     TextureProp("_DetailMask"),
       TextureProp("_DetailAlbedoMap"),   FloatProp("_DetailNormalMapScale", 1), TextureProp("_DetailNormalMap"),
       FloatProp("_UVSec", 0)};
  AddBlendState(p);
  return d;
}

ShaderDesc LegacyDiffuse() {
  return {"Legacy Shaders/Diffuse", {ColorProp("_Color", kWhite), TextureProp("_MainTex")}, RenderQueue::Geometry,
          "_MainTex", "_Color"};
}

ShaderDesc UrpLit() {
  ShaderDesc d{"Universal Render Pipeline/Lit", {}, RenderQueue::Geometry, "_BaseMap", "_BaseColor"};
  // The main texture and colour are _BaseMap and _BaseColor here. _MainTex and _Color at the end
  // are separate entries with their own values, and nothing in the description links the two
  // pairs.
  d.properties = {TextureProp("_BaseMap"),        ColorProp("_BaseColor", kWhite),  RangeProp("_Cutoff", 0.5f),
                  RangeProp("_Smoothness", 0.5f), RangeProp("_Metallic", 0),         TextureProp("_MetallicGlossMap"),
                  ColorProp("_SpecColor", {0.2f, 0.2f, 0.2f, 1}), TextureProp("_SpecGlossMap"),
                  FloatProp("_BumpScale", 1),     TextureProp("_BumpMap"),           RangeProp("_OcclusionStrength", 1),
                  TextureProp("_OcclusionMap"),   ColorProp("_EmissionColor", kBlack), TextureProp("_EmissionMap"),
                  FloatProp("_Surface", 0),       FloatProp("_Blend", 0),            FloatProp("_AlphaClip", 0),
                  FloatProp("_SrcBlend", 1),      FloatProp("_DstBlend", 0),         FloatProp("_ZWrite", 1),
                  FloatProp("_Cull", 2),          FloatProp("_QueueOffset", 0),
                  // Kept by the pipeline for code written against the built-in names.
                  TextureProp("_MainTex"),        ColorProp("_Color", kWhite)};
  return d;
}

ShaderDesc UrpUnlit() {
  // Keeps the same two pairs of names as UrpLit, but leaves out the lighting maps and the blend
  // factors, so code that writes _SrcBlend or _ZWrite finds no such property listed.
  return {"Universal Render Pipeline/Unlit",
          {TextureProp("_BaseMap"), ColorProp("_BaseColor", kWhite), RangeProp("_Cutoff", 0.5f),
           FloatProp("_Surface", 0), FloatProp("_Blend", 0), FloatProp("_Cull", 2), TextureProp("_MainTex"),
           ColorProp("_Color", kWhite)},
          RenderQueue::Geometry,
          "_BaseMap",
          "_BaseColor"};
}

ShaderDesc UiDefault() {
  // Placed in the Transparent queue, as are Unlit/Transparent and Sprites/Default in the final
  // list.
  return {"UI/Default",
          {TextureProp("_MainTex"), ColorProp("_Color", kWhite), FloatProp("_StencilComp", 8), FloatProp("_Stencil", 0),
           FloatProp("_StencilOp", 0), FloatProp("_StencilWriteMask", 255), FloatProp("_StencilReadMask", 255),
           FloatProp("_ColorMask", 15), FloatProp("_UseUIAlphaClip", 0)},
          RenderQueue::Transparent,
          "_MainTex",
          "_Color"};
}

ShaderDesc Outline() {
  // The one entry in the Overlay queue. Its _Color starts as opaque black, where the other shaders
  // that list a _Color start it as white.
  return {"Hidden/Custom/Outline",
          {TextureProp("_MainTex"), IntProp("_Thickness", 2), FloatProp("_Edge", 0.1f),
           FloatProp("_TransitionSmoothness", 0.2f), ColorProp("_Color", kBlack)},
          RenderQueue::Overlay,
          "_MainTex",
          "_Color"};
}

// The sky shaders that can turn: "_Rotation" in degrees about the vertical axis.
ShaderDesc Skybox(const char* name, std::vector<const char*> textures) {
  // The first texture becomes the main one, so the list must not be empty: front() on an empty
  // vector is undefined. "Skybox/6 Sided" gets "_FrontTex" this way.
  ShaderDesc d{name, {}, RenderQueue::Background, textures.front(), "_Tint"};
  d.properties = {ColorProp("_Tint", {0.5f, 0.5f, 0.5f, 0.5f}), RangeProp("_Exposure", 1), RangeProp("_Rotation", 0)};
  // Adds the textures after the three shared settings, in the order given: six sides make nine
  // properties, a single texture makes four.
  for (const char* t : textures) d.properties.push_back(TextureProp(t));
  return d;
}

}  // namespace

std::vector<ShaderDesc> BuiltinShaderDescs() {
  // The last two fields of an entry are names, not proof that the property exists. Unlit/Texture
  // names _Color but lists only _MainTex, and Hidden/InternalErrorShader lists nothing, so a
  // lookup by these names can come back without a match.
  return {
      Standard(),
      LegacyDiffuse(),
      UrpLit(),
      UrpUnlit(),
      UiDefault(),
      Outline(),
      Skybox("Skybox/6 Sided", {"_FrontTex", "_BackTex", "_LeftTex", "_RightTex", "_UpTex", "_DownTex"}),
      Skybox("Skybox/Cubemap", {"_Tex"}),
      Skybox("Skybox/Panoramic", {"_MainTex"}),
      {"Unlit/Texture", {TextureProp("_MainTex")}, RenderQueue::Geometry, "_MainTex", "_Color"},
      {"Unlit/Color", {ColorProp("_Color", kWhite)}, RenderQueue::Geometry, "_MainTex", "_Color"},
      {"Unlit/Transparent", {TextureProp("_MainTex")}, RenderQueue::Transparent, "_MainTex", "_Color"},
      {"Sprites/Default", {TextureProp("_MainTex"), ColorProp("_Color", kWhite)}, RenderQueue::Transparent, "_MainTex",
       "_Color"},
      {"Hidden/InternalErrorShader", {}, RenderQueue::Geometry, "_MainTex", "_Color"},
  };
}

}  // namespace Engine
