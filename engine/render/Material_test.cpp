/*
 * Checks what a Material stores and what it falls back to: values set by the caller, defaults
 * declared by the shader, and the main texture and colour found under each shader's own property
 * names. It also checks keywords, the render queue and the independence of copies. The tests share
 * a fixture that gives each one a new engine and a new Standard material.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

class MaterialTest : public ::testing::Test {
 protected:
  // Declared before the material so that it exists when Shader::Find runs and is destroyed after
  // the material.
  TestEngine engine;
  Material standard{Shader::Find("Standard")};
};

TEST_F(MaterialTest, PropertiesRoundTripByNameAndById) {
  auto tex = std::make_shared<Texture2D>(4, 4);
  standard.SetColor("_Color", Color(0.1f, 0.2f, 0.3f, 0.4f));
  // Set by id and read back by name, while _Color goes the other way; both routes must reach the
  // same stored value.
  standard.SetVector(Shader::PropertyToID("_BoundaryLocalPosStart"), Vector4(1, 2, 3, 4));
  standard.SetFloat("_Glossiness", 0.75f);
  standard.SetInteger("_ZWrite", 0);
  standard.SetTexture("_BumpMap", tex);

  EXPECT_EQ(standard.GetColor(Shader::PropertyToID("_Color")), Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(standard.color(), Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(standard.GetVector("_BoundaryLocalPosStart"), Vector4(1, 2, 3, 4));
  EXPECT_FLOAT_EQ(standard.GetFloat(Shader::PropertyToID("_Glossiness")), 0.75f);
  EXPECT_EQ(standard.GetInteger("_ZWrite"), 0);
  EXPECT_EQ(standard.GetTexture("_BumpMap"), tex);
  // Set but undeclared: kept, yet the shader does not have it.
  EXPECT_FALSE(standard.HasProperty("_BoundaryLocalPosStart"));
  EXPECT_TRUE(standard.HasProperty("_Glossiness"));
}

TEST_F(MaterialTest, UnsetValuesComeFromTheShaderDeclaration) {
  EXPECT_EQ(standard.color(), Color::white());
  EXPECT_FLOAT_EQ(standard.GetFloat("_Glossiness"), 0.5f);
  EXPECT_EQ(standard.GetColor("_EmissionColor"), Color::black());
  // A name that is neither set nor declared reads as zero.
  EXPECT_EQ(standard.GetFloat("_Undeclared"), 0.0f);
  EXPECT_EQ(standard.mainTexture(), nullptr);
  EXPECT_EQ(standard.renderQueue(), RenderQueue::Geometry);
  EXPECT_EQ(standard.mainTextureScale(), Vector2(1, 1));

  // A second shader with other defaults shows that the values come from the declaration and not
  // from fixed fallbacks in Material.
  Material outline(Shader::Find("Hidden/Custom/Outline"));
  EXPECT_EQ(outline.GetInteger("_Thickness"), 2);
  EXPECT_FLOAT_EQ(outline.GetFloat("_TransitionSmoothness"), 0.2f);
  EXPECT_EQ(outline.GetColor("_Color"), Color(0, 0, 0, 1));
}

TEST_F(MaterialTest, MainTextureAndColourFollowTheShadersNames) {
  auto tex = std::make_shared<Texture2D>(2, 2);
  Material lit(Shader::Find("Universal Render Pipeline/Lit"));
  lit.SetMainTexture(tex);
  lit.SetColor(Color::red());
  lit.SetMainTextureOffset({0.25f, 0.5f});
  lit.SetMainTextureScale({2, 3});
  EXPECT_EQ(lit.GetTexture("_BaseMap"), tex);
  EXPECT_EQ(lit.GetColor("_BaseColor"), Color::red());
  // The main texture went to _BaseMap alone; nothing is mirrored to the name that other shaders
  // use.
  EXPECT_EQ(lit.GetTexture("_MainTex"), nullptr);
  EXPECT_EQ(lit.GetTextureOffset("_BaseMap"), Vector2(0.25f, 0.5f));
  // Scale and offset live in the "_ST" vector as shaders read them.
  EXPECT_EQ(lit.GetVector("_BaseMap_ST"), Vector4(2, 3, 0.25f, 0.5f));

  // Changing the shader keeps what was set.
  lit.SetShader(Shader::Find("Standard"));
  EXPECT_EQ(lit.GetTexture("_BaseMap"), tex);
  // The texture is still stored under _BaseMap, but Standard looks for its main texture under
  // another name, where nothing was set.
  EXPECT_EQ(lit.mainTexture(), nullptr);
}

TEST_F(MaterialTest, KeywordsQueueAndCopiesAreIndependent) {
  standard.EnableKeyword("_EMISSION");
  standard.EnableKeyword("_ALPHABLEND_ON");
  // This keyword was not enabled before; disabling it must simply leave it off.
  standard.DisableKeyword("_ALPHATEST_ON");
  standard.SetRenderQueue(RenderQueue::Transparent);
  EXPECT_TRUE(standard.IsKeywordEnabled("_EMISSION"));
  EXPECT_FALSE(standard.IsKeywordEnabled("_ALPHATEST_ON"));
  // The list is in alphabetical order, not the order of enabling: _EMISSION was enabled first but
  // comes second.
  EXPECT_EQ(standard.shaderKeywords(), (std::vector<std::string>{"_ALPHABLEND_ON", "_EMISSION"}));

  standard.SetColor("_Color", Color::green());
  Material copy(standard);
  EXPECT_NE(copy.GetInstanceID(), standard.GetInstanceID());
  EXPECT_EQ(copy.shader(), standard.shader());
  EXPECT_EQ(copy.renderQueue(), RenderQueue::Transparent);
  EXPECT_TRUE(copy.IsKeywordEnabled("_ALPHABLEND_ON"));
  // Changes on the copy after this point must not reach the original, neither in its properties
  // nor in its keywords.
  copy.SetColor("_Color", Color::blue());
  copy.DisableKeyword("_EMISSION");
  EXPECT_EQ(standard.color(), Color::green());
  EXPECT_TRUE(standard.IsKeywordEnabled("_EMISSION"));

  // A queue of -1 removes the material's own value, so the shader's queue shows again.
  standard.SetRenderQueue(-1);
  EXPECT_EQ(standard.renderQueue(), RenderQueue::Geometry);
}

}  // namespace
}  // namespace Engine
