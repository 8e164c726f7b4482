/*
 * Writes and reads a vector on a shader that declares it, then tries the same on one that does
 * not.
 */
#include "plimora/space/UtilMaterial.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "plimora/space/Geometry.h"
#include "plimora/space/SpaceShaders.h"

namespace ZARARezaz {
namespace {

TEST(UtilMaterialTest, VectorsOfDeclaredPropertiesOnlyAndMissingOnesLogged) {
  Engine::TestEngine engine;
  Engine::Material boundary(SpaceShaders::CellSpaceBoundary());
  UtilMaterial::SetVector(boundary, Object::BOUNDARY_LOCAL_POS_START, {1, 2, 3, 4});
  EXPECT_EQ(UtilMaterial::GetVector(boundary, Object::BOUNDARY_LOCAL_POS_START), Engine::Vector4(1, 2, 3, 4));

  // Capturing starts here, so the count below covers just the second half.
  Engine::LogCapture log;
  Engine::Material diffuse(SpaceShaders::LegacyDiffuse());
  UtilMaterial::SetVector(diffuse, Object::BOUNDARY_LOCAL_POS_END, {1, 2, 3, 4});
  EXPECT_EQ(UtilMaterial::GetVector(diffuse, Object::BOUNDARY_LOCAL_POS_END), Engine::Vector4::zero());
  // Read past UtilMaterial, to show that the refused write stored nothing.
  EXPECT_EQ(diffuse.GetVector(Object::BOUNDARY_LOCAL_POS_END), Engine::Vector4::zero());
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "No Property:_BoundaryLocalPosEnd"));
  // One line from SetVector and one from GetVector; the direct read adds none.
  EXPECT_EQ(log.Count(Engine::LogType::Log), 2);
}

}  // namespace
}  // namespace ZARARezaz
