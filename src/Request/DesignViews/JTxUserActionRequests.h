#pragma once

#include <cstdint>
#include <memory>

#include "host/Database/ZObEvent.h"
#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

class WNxObject;
class WNxUserActionRestrictionsAttr;

/// News that the restrictions on what a user may do with an object were made, changed, or are about to go.
class WNxUserActionRestrictionsAttrEvent : public ZObEvent {
 public:
  static constexpr uint32_t kCreated = 0;
  static constexpr uint32_t kRemoving = 1;
  static constexpr uint32_t kChanged = 2;

  WNxUserActionRestrictionsAttrEvent(WNxObject* object, WNxUserActionRestrictionsAttr* attribute, uint32_t kind);

  WNxObject* GetObject() const { return m_object; }
  WNxUserActionRestrictionsAttr* GetAttribute() const { return m_attribute; }

  /// The same subject and kind, and the same object and attribute.
  bool Equal(const ZObEvent& other) const;
  std::unique_ptr<WNxUserActionRestrictionsAttrEvent> Clone() const;

 private:
  WNxObject* m_object;
  WNxUserActionRestrictionsAttr* m_attribute;
};

/// Stores a field of restrictions on an object, in place of any it had. The requests that honour a bit test it.
class JTxDisableUserActionsRequest : public ZPxChangeRequest {
 public:
  explicit JTxDisableUserActionsRequest(ZObRef<WNxObject> object = {}, uint32_t restrictions = 0);

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<WNxObject> m_object;
  uint32_t m_restrictions;
};

/// Lifts every restriction on an object.
class JTxEnableAllUserActionsRequest : public ZPxChangeRequest {
 public:
  explicit JTxEnableAllUserActionsRequest(ZObRef<WNxObject> object = {});

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<WNxObject> m_object;
};
