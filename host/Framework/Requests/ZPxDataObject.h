#pragma once

#include "host/Foundation/Selection/ZPxSelection.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

/// A request that is ready to run, and the document to run it on. Without a request there is nothing to do.
class ZPxProcessChangeRequestInfo {
 public:
  ZPxProcessChangeRequestInfo() = default;
  ZPxProcessChangeRequestInfo(SmartPtr<ZPxChangeRequest> request, ZPxSceneDoc* doc)
      : m_request(std::move(request)), m_doc(doc) {}

  const SmartPtr<ZPxChangeRequest>& GetRequest() const { return m_request; }
  ZPxSceneDoc* GetDocument() const { return m_doc; }

  /// What the user is offered when the request fails.
  bool GetAllowRetry() const { return m_allowRetry; }
  void SetAllowRetry(bool allow) { m_allowRetry = allow; }
  bool GetAllowIgnore() const { return m_allowIgnore; }
  void SetAllowIgnore(bool allow) { m_allowIgnore = allow; }
  /// For a request that takes in that of `inner`.
  void AlsoAllowAs(const ZPxProcessChangeRequestInfo& inner) {
    m_allowRetry |= inner.m_allowRetry;
    m_allowIgnore |= inner.m_allowIgnore;
  }

 private:
  SmartPtr<ZPxChangeRequest> m_request;
  ZPxSceneDoc* m_doc = nullptr;
  bool m_allowRetry = false;
  bool m_allowIgnore = false;
};

/// Where something is dropped, relative to what lies under the cursor.
enum class ZPxDropType : uint32_t { kNone = 0, kBefore = 2, kAfter = 4, kOnto = 8 };

/// A drop in progress: what it is aimed at, and what whoever processes it has made of it.
struct ZPxDataObject {
  static constexpr uint32_t kMoveEffect = 2;

  /// What it is dropped on.
  SmartPtr<ZPxSelection> selection;
  ZPxDropType dropType = ZPxDropType::kNone;
  ZPxDropType dropPosition = ZPxDropType::kNone;
  /// True for the drop itself, and false while the cursor only passes over.
  bool accept = false;

  bool accepted = false;
  uint32_t dropEffect = 0;
  ZPxProcessChangeRequestInfo requestInfo;
};
