#pragma once

#include <string>
#include <vector>

#include "host/Utility/CObject.h"
#include "host/Utility/HBxResult.h"

class ZPxSceneDoc;

/// What a request does to a document, in broad terms.
enum class ZObDBCommandClassificationStates : uint32_t {
  kShapeEdit = 0x1,
  kQuery = 0x2,
  kFileOperation = 0x4,
  kReferenceChange = 0x10,
  kNonShapeEdit = 0x40,
};

/// One edit of a document. It is built with its inputs, runs as one undoable step, and can write itself to a transcript
/// and be read back from it. It is counted, but may live on the stack if it is given to no `SmartPtr`.
class ZPxChangeRequest : public CountedCObj {
 public:
  using Classification = ZObDBCommandClassificationStates;

  /// From outside any request, the same as `Process`. From inside one it joins the running transaction and is not
  /// scripted; should it fail, what it has changed stays for the outer request to judge.
  HBxResult Execute(ZPxSceneDoc* doc);
  /// Runs in a transaction of its own, which a failure aborts. It is recorded unless another request is running.
  HBxResult Process(ZPxSceneDoc* doc);

  /// The name of the step, for the user.
  virtual HBxStringResource GetRequestIdentity() const { return m_identity; }
  std::u16string GetRequestIdentityString() const { return GetRequestIdentity().Text(); }
  Classification GetClassification() const { return m_classification; }

  virtual bool NeedsTransaction() const { return true; }
  virtual bool NeedsDocument() const { return true; }

  virtual HBxResult ValidateInputs(ZPxSceneDoc*) { return {}; }
  /// Before the request runs: the place to write arguments that cannot be written afterwards.
  virtual HBxResult CacheInputStrings(ZPxSceneDoc*) { return {}; }
  /// After it has run: writes its records. By default a request is not recorded.
  virtual HBxResult Script(ZPxSceneDoc*) { return {}; }
  /// Takes the inputs of a default-constructed request from a record.
  virtual HBxResult InitFromTranscript(ZPxSceneDoc*, const std::u16string& /*line*/) { return {}; }

  /// Its transaction is about to be aborted; what it made still exists.
  virtual void OnPreAbortTxn() {}
  /// Adds the documents besides its own that it changes.
  virtual void GetOtherChangedDocuments(ZPxSceneDoc*, std::vector<ZPxSceneDoc*>& /*documents*/) {}

  /// Whether a composite may go on when this request fails.
  bool AllowIgnore() const { return m_allowIgnore; }
  void AllowIgnore(bool allow) { m_allowIgnore = allow; }
  /// Whether the request should carry on past failures of its own steps.
  bool AcceptFailureResult() const { return m_acceptFailure; }
  void AcceptFailureResult(bool accept) { m_acceptFailure = accept; }
  bool ExecutingForPreview() const { return m_forPreview; }
  void ExecutingForPreview(bool forPreview) { m_forPreview = forPreview; }

  const std::u16string& GetCachedInputString() const { return m_cachedInput; }

 protected:
  explicit ZPxChangeRequest(HBxStringResource identity, Classification classification = Classification::kShapeEdit)
      : m_identity(identity), m_classification(classification) {}

  // In this order, up to the first that fails. The first warning is the result if none does.
  virtual HBxResult _PreExecute(ZPxSceneDoc*) { return {}; }
  virtual HBxResult _PreMemberExecute(ZPxSceneDoc*) { return {}; }
  virtual HBxResult _Execute(ZPxSceneDoc* doc) = 0;
  virtual HBxResult _PostMemberExecute(ZPxSceneDoc*) { return {}; }
  virtual HBxResult _PostExecute(ZPxSceneDoc*) { return {}; }

  void ClearCachedInputString() { m_cachedInput.clear(); }
  void AddToCachedInputString(std::u16string_view arguments) { m_cachedInput += arguments; }
  /// Makes the arguments of a `ZPxRecordWriter` the cached input string, unless writing them has failed.
  HBxResult CacheInputs(const auto& arguments) {
    m_cachedInput = arguments.Result().Failed() ? u"" : arguments.Line();
    return arguments.Result();
  }

 private:
  HBxResult RunSteps(ZPxSceneDoc* doc, bool cacheInputs);
  HBxResult RunAndScript(ZPxSceneDoc* doc, std::vector<std::u16string>& records);

  HBxStringResource m_identity;
  Classification m_classification;
  std::u16string m_cachedInput;
  bool m_allowIgnore = false;
  bool m_acceptFailure = false;
  bool m_forPreview = false;
};

/// A request without a transaction of its own: a query, or one whose inner requests bring theirs.
class ZPxNoTxnRequest : public ZPxChangeRequest {
 public:
  bool NeedsTransaction() const override { return false; }

 protected:
  explicit ZPxNoTxnRequest(HBxStringResource identity, Classification classification = Classification::kQuery)
      : ZPxChangeRequest(identity, classification) {}
};

void ZPxRegisterRequest(const CRuntimeClass& requestClass, std::u16string_view name);

/// Gives a request class, which needs a public default constructor, its name in transcripts. Define one beside it.
template <class Request>
struct ZPxRequestRegistration {
  explicit ZPxRequestRegistration(std::u16string_view name) { ZPxRegisterRequest(CRuntimeClass::Of<Request>(), name); }
};
