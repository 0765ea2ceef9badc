#pragma once

#include "host/Kernel/Text/WNxEmbeddedParameter.h"
#include "host/Kernel/Text/WNxTextPropertyInfo.h"

class PJDxRep;
class WNxString;

/// Finds a model parameter again by its name or its identifier, and says how it is shown.
struct WNxEmbeddedParameterInfo {
  ZObRef<PJDxRep> rep;
  int32_t partRepIndex = 0;
  bool useName = false;
  std::u16string name;
  int32_t nodeId = 0;
  WNxNumberFormat format;

  void InitPassiveParamData(const ZObRef<WNxScalar>& parameter);
  /// Null when it is gone.
  ZObRef<WNxScalar> FindParameter() const;
};

/// Holds a formatted string for a request. While it is passive the string has no embedded items; records that hold on
/// to no object of the model stand for them, so that it outlasts the undo of what they name.
class WNxPassiveString {
 public:
  enum class Ownership { kBorrowed, kOwned };

  struct Records {
    std::vector<WNxEmbeddedParameterInfo> parameters;
    std::vector<WNxTextPropertyInfo> textProperties;
    std::vector<WNxHyperlinkInfo> hyperlinks;
  };

  WNxPassiveString() = default;
  /// The copy owns a transient string of its own.
  WNxPassiveString(const WNxPassiveString& other) { *this = other; }
  WNxPassiveString& operator=(const WNxPassiveString& other);
  ~WNxPassiveString() { Release(); }

  bool IsNotNull() const { return m_string.IsLoaded(); }
  bool IsPassive() const { return m_passive; }

  /// These let go of the present string: one that is owned is deleted, any other is activated.
  void InitializeWithoutPassivate(const ZObRef<WNxString>& string, Ownership ownership = Ownership::kBorrowed);
  void SetString(const ZObRef<WNxString>& string, Ownership ownership = Ownership::kBorrowed);

  void Passivate();
  /// The string with its embedded items made anew; null when there is none.
  ZObRef<WNxString> Activate();

  // For transcripts.

  ZObRef<WNxString> TDX_mString() const { return m_string; }
  const Records& TDX_Records() const { return m_records; }
  /// Takes a string that has no embedded items, and the records of those it is to get.
  void TDX_Adopt(const ZObRef<WNxString>& string, Records records);
  void TDX_SetIsStringOwner(bool owner) { m_ownership = owner ? Ownership::kOwned : Ownership::kBorrowed; }

 private:
  void Release();

  ZObRef<WNxString> m_string;
  Ownership m_ownership = Ownership::kBorrowed;
  bool m_passive = false;
  Records m_records;
};
