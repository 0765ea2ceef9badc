/*
 * Sets the library up when the host attaches it to a process and takes part of that back when it
 * is detached. `DllMain` passes the two process reasons on to `Attach` and `Detach`, and lets the
 * thread reasons through with nothing done. `Detach` removes the help section first and then the
 * server's client context, the reverse of the order in which `Attach` made them.
 */
#include "src/Main/KQxEntryPoint.h"

#include "host/Utility/HBxContextHelpManager.h"
#include "host/Utility/HBxUtil.h"
#include "src/Main/Browser/ModelStates/KQxModelStateEntry.h"
#include "src/Main/Browser/ModelStates/KQxModelStatesFolderEntry.h"
#include "src/Main/Browser/ModelStates/KQxRepresentationFolderEntry.h"
#include "src/Main/Browser/SrvKQxBrowserFolderUtil.h"
#include "src/Main/Client/KQxDefaultServerClientContext.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Units/KQxUnitUtil.h"

namespace {

constexpr KesHelpButtonUnit kHelpSection[] = {{kDimensionOverConstrains, u"KQ_DIM_OVERCONSTRAINED_SKETCH", 1}, {}};

void Attach() {
  if (!HBxUtil::IsNovicor()) {
    KQxUnitUtil::Initialize();
    // The results of these calls are dropped; they are made only for what they do on the way.
    SrvKQxBrowserFolderUtil::GetFolderFixedEntryType();
    KQxModelStatesFolderEntry::GetModelStatesFolderFixedEntryType();
    KQxModelStateEntry::GetModelStateFixedEntryType();
    KQxRepresentationFolderEntry::GetRepresentationFolderEntryType();
    KQxSubstitutesFolderEntry::GetSubstitutesFolderFixedEntryType();
  }
  if (HBxUtil::IsServer()) new KQxDefaultServerClientContext;  // It becomes the one that `Get` gives.
  HBxContextHelpManager::GetInstance().AppendContextHelpSection(kHelpSection);
}

void Detach() {
  HBxContextHelpManager::GetInstance().RemoveContextHelpSection(kHelpSection);
  // The pointer from `new` was not kept, so the context is found again through `Get`.
  if (HBxUtil::IsServer()) delete KQxQHxClientContext::Get();
}

}  // namespace

bool DllMain(KQxLoadReason reason) {
  if (reason == KQxLoadReason::kProcessAttach) Attach();
  if (reason == KQxLoadReason::kProcessDetach) Detach();
  return true;
}
