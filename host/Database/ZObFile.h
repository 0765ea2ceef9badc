#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/Database/ZObIDed.h"
#include "host/Utility/HBxResult.h"

class ZObFileReader;

/// A document file: a few named texts and any number of databases, under one checksum.
class ZObFile {
 public:
  using Header = std::map<std::u16string, std::u16string>;

  ZObFile();
  ~ZObFile();

  /// Replaces the file whole, or leaves it as it was.
  static HBxResult Save(const std::filesystem::path& path, const Header& header,
                        const std::vector<ZObDatabase*>& databases);
  /// Puts the right checksum on the bytes of a file.
  static void Seal(std::string& bytes);

  /// Opening has three steps, so that the document can come between them. First: checks the file and reads its header.
  HBxResult Open(const std::filesystem::path& path);
  const Header& GetHeader() const { return m_header; }
  /// Second: builds the databases. On failure there are none.
  HBxResult Load(std::vector<std::unique_ptr<ZObDatabase>>& databases);
  /// Third, once they have their owner and services: calls `PostRestore` on every object and runs the migrators.
  HBxResult Restore();

 private:
  HBxResult Guarded(const std::function<HBxResult()>& step);

  std::u16string m_name;
  std::string m_bytes;
  Header m_header;
  std::unique_ptr<ZObFileReader> m_reader;
};

/// While it lives, the members that class `T` adds to its base are saved as an earlier revision would have them, so
/// that a test can make an old file.
class ZObOldRevision {
 public:
  using Writer = std::function<void(const ZObVMeta&, ZObStream&)>;

  template <class T>
  static ZObOldRevision Of(uint32_t revision, std::function<void(const T&, ZObStream&)> write) {
    return {T::_GetMeta(), revision,
            [write](const ZObVMeta& object, ZObStream& stream) { write(static_cast<const T&>(object), stream); }};
  }
  ZObOldRevision(const ZObOldRevision&) = delete;
  ~ZObOldRevision();

 private:
  friend class ZObFileWriter;

  ZObOldRevision(const ZObMetaType& type, uint32_t revision, Writer write);
  static const ZObOldRevision* Find(const ZObMetaType& type);

  const ZObMetaType& m_type;
  uint32_t m_revision;
  Writer m_write;
  const ZObOldRevision* m_outer;
};
