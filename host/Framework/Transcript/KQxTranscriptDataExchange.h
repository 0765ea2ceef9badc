#pragma once

#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"

/// Lets one routine both write the fields of a request to its record and read them back. Once the shared result holds
/// an error every operation does nothing, so the routine may test it once, at its end.
class KQxTranscriptDataExchange {
 public:
  KQxTranscriptDataExchange(std::u16string& line, HBxResult& result, ZPxSceneDoc* doc, bool writing)
      : m_line(line), m_result(result), m_doc(doc), m_writing(writing) {}

  bool IsWriting() const { return m_writing; }
  std::u16string& Line() const { return m_line; }
  HBxResult& Result() const { return m_result; }
  /// May be null.
  ZPxSceneDoc* Document() const { return m_doc; }
  static ZPxTranscriptMgr& Manager() { return QHxUtil::GetTranscriptMgr(); }

  /// Exchanges a field of any type that has a `ZPxTranscriptValue`. A field that is not required is not written, and is
  /// read only if the record has it; so one that older records lack passes `IsWriting()`. False only when such a field
  /// is absent.
  template <class T>
  bool Exchange(std::u16string_view key, T& field, bool required = true) {
    if (m_result.Failed()) return true;
    if (m_writing) {
      if (required) m_result = Manager().Put(m_line, key, field);
      return true;
    }
    if (!required && !Manager().ArgumentExists(m_line, key)) return false;
    m_result = Manager().Get(m_line, key, field);
    return true;
  }

  bool ExchangeInt(std::u16string_view key, int32_t& field, bool required = true) {
    return Exchange(key, field, required);
  }
  /// Any 32-bit enumeration or number, written as a signed one.
  template <class T>
  bool ExchangeEnum(std::u16string_view key, T& field, bool required = true) {
    auto number = static_cast<int32_t>(field);
    const bool present = ExchangeInt(key, number, required);
    field = static_cast<T>(number);
    return present;
  }

 private:
  std::u16string& m_line;
  HBxResult& m_result;
  ZPxSceneDoc* m_doc;
  bool m_writing;
};
