/*
 * Makes the document the cached scene document before the other overload draws its root; without a
 * document or a root nothing is written.
 */
#include "tests/Support/Snapshot.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Utility/HBxScope.h"

void SaveSnapshot(ZPxSceneDoc* doc, const std::filesystem::path& file) {
  ASSERT_TRUE(doc);
  const auto root = doc->GetSceneRoot();
  ASSERT_TRUE(root);
  const HBxScopedValue drawn(GJxDataUtil::GetCachedSceneDoc(), doc);
  SaveSnapshot(*root, file);
}
