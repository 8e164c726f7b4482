/*
 * Tests shader look-up, redeclaration and property ids. Shaders live in a process-wide table, so
 * what one test registers stays there for the tests after it; the custom shader has a name of its
 * own to avoid touching a built-in.
 */
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ShaderTest, FindsBuiltinAndRegisteredShadersOnly) {
  for (const char* name : {"Standard", "Unlit/Texture", "UI/Default", "Universal Render Pipeline/Lit",
                           "Hidden/Custom/Outline", "Legacy Shaders/Diffuse"}) {
    SCOPED_TRACE(name);
    Shader* s = Shader::Find(name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name(), name);
  }
  EXPECT_EQ(Shader::Find("No/Such Shader"), nullptr);
  // Names match by exact case.
  EXPECT_EQ(Shader::Find("standard"), nullptr);

  Shader* outline = Shader::Find("Hidden/Custom/Outline");
  for (const char* p : {"_Thickness", "_Edge", "_TransitionSmoothness", "_Color"})
    EXPECT_GE(outline->FindPropertyIndex(p), 0) << p;
  EXPECT_EQ(outline->GetProperty(outline->FindPropertyIndex("_Thickness")).type, ShaderPropertyType::Int);
  // A shader may name a main texture other than the default _MainTex.
  EXPECT_EQ(Shader::Find("Universal Render Pipeline/Lit")->mainTextureProperty(), "_BaseMap");

  ShaderDesc desc{"ZARARezaz/TestBoundary", {{"_BoundaryLocalPosStart", ShaderPropertyType::Vector, {}, 0}}};
  // Register takes its argument by value, so desc remains whole here and can be extended and
  // registered again below.
  Shader* custom = Shader::Register(desc);
  EXPECT_EQ(Shader::Find("ZARARezaz/TestBoundary"), custom);
  EXPECT_EQ(custom->FindPropertyIndex("_BoundaryLocalPosEnd"), -1);
  // Declaring again updates the same shader object, so materials holding it see the change.
  desc.properties.push_back({"_BoundaryLocalPosEnd", ShaderPropertyType::Vector, {}, 0});
  EXPECT_EQ(Shader::Register(desc), custom);
  // The new property was appended, so it follows _BoundaryLocalPosStart at index 0.
  EXPECT_EQ(custom->FindPropertyIndex("_BoundaryLocalPosEnd"), 1);
}

TEST(ShaderTest, PropertyIdsAreTheCrc32OfTheName) {
  // Values of the common CRC-32 (zlib's crc32), read as signed 32-bit numbers.
  EXPECT_EQ(Shader::PropertyToID("123456789"), -873187034);
  EXPECT_EQ(Shader::PropertyToID("_MainTex"), 1835697097);
  EXPECT_EQ(Shader::PropertyToID("_Color"), 766479217);
  // Reading a name back works because PropertyToID recorded it when it made the id; 12345 was not
  // made from a name here, so it gives an empty string.
  EXPECT_EQ(Shader::PropertyName(766479217), "_Color");
  EXPECT_EQ(Shader::PropertyName(12345), "");
}

}  // namespace
}  // namespace Engine
