#include "plimora/lobby/PasswordStore.h"

#include <gtest/gtest.h>

#include "plimora/backend/BackendTesting.h"

namespace Plimora {
namespace {

// The key text comes from the client settings the backend fixture writes.
class PasswordStoreTest : public Network::BackendTest {};

TEST_F(PasswordStoreTest, StoresCompareByTheirEncryptedTextOnly) {
  const PasswordStore a("Secret12!"), same("Secret12!"), otherCase("secret12!");
  EXPECT_NE(a.EncryptedPassword(), "Secret12!");
  EXPECT_EQ(a.DecryptedPassword(), "Secret12!");
  EXPECT_TRUE(a == same);
  EXPECT_EQ(a.GetHashCode(), same.GetHashCode());
  EXPECT_TRUE(a != otherCase);
  EXPECT_FALSE(a.Equals(nullptr));
  EXPECT_TRUE(a.Equals(&same));
}

}  // namespace
}  // namespace Plimora
