#pragma once

#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"

/// Builds a record, argument by argument. After a failure it does nothing more, and writes nothing.
class [[nodiscard]] ZPxRecordWriter {
 public:
  /// A whole record; without a document it is one for the application.
  ZPxRecordWriter(const ZPxSceneDoc* doc, std::u16string_view requestName);
  /// A piece of a record, for `Line`.
  ZPxRecordWriter() = default;

  template <class T>
  ZPxRecordWriter& Put(std::u16string_view key, const T& value) {
    if (!m_result.Failed()) m_result = QHxUtil::GetTranscriptMgr().Put(m_line, key, value);
    return *this;
  }
  ZPxRecordWriter& PutIf(bool condition, std::u16string_view key, const auto& value) {
    return condition ? Put(key, value) : *this;
  }
  /// Adds arguments that were written earlier, such as a request's cached input string.
  ZPxRecordWriter& Append(std::u16string_view piece) {
    m_line += piece;
    return *this;
  }
  /// Lets `write(line)`, which returns a result, add arguments of its own.
  ZPxRecordWriter& With(auto&& write) {
    if (!m_result.Failed()) m_result = write(m_line);
    return *this;
  }

  const std::u16string& Line() const { return m_line; }
  HBxResult Result() const { return m_result; }
  /// Adds the record to the transcript.
  HBxResult Write() const;

 private:
  std::u16string m_line;
  HBxResult m_result;
};

/// Reads the arguments of a record, in any order. After a failure it does nothing more.
class [[nodiscard]] ZPxRecordReader {
 public:
  explicit ZPxRecordReader(const std::u16string& line) : m_line(line) {}

  bool Has(std::u16string_view key) const { return QHxUtil::GetTranscriptMgr().ArgumentExists(m_line, key); }

  template <class T>
  ZPxRecordReader& Get(std::u16string_view key, T& value) {
    if (!m_result.Failed()) m_result = QHxUtil::GetTranscriptMgr().Get(m_line, key, value);
    return *this;
  }
  /// Leaves the value as it is when the key is absent.
  ZPxRecordReader& Optional(std::u16string_view key, auto& value) { return Has(key) ? Get(key, value) : *this; }
  /// Lets `read(line)`, which returns a result, take arguments of its own.
  ZPxRecordReader& With(auto&& read) {
    if (!m_result.Failed()) m_result = read(m_line);
    return *this;
  }

  HBxResult Result() const { return m_result; }

 private:
  const std::u16string& m_line;
  HBxResult m_result;
};
