#pragma once

#include <filesystem>

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "src/Request/Parameters/ParamData.h"

class WNxDesignUnit;
class WNxExternalParamFolder;
class WNxFragment;
class WNxScalar;
class WNxUnitContext;
class ZPxOleClientItem;

/// Reads the parameter tables of linked and embedded spreadsheets, and keeps a document's parameters in step with them.
///
/// A parameter is four cells in a line: name, value, unit, comment. They run down a column when the cell below the
/// start cell holds a number, and otherwise along a row. The table ends at the first four that do not fit.
class KQxLinkedParamUtil {
 public:
  using Records = std::vector<ParamData>;
  using Requests = std::vector<SmartPtr<ZPxChangeRequest>>;

  // Reading.

  /// None for a table that cannot be read.
  static Records Parse(const ZPxOleClientItem& item, std::u16string_view startCell);
  /// Up to two letters, then up to four digits of which the first is not 0.
  static bool VerifyStartCell(std::u16string_view startCell);
  /// Whether spreadsheets are opened through the engine client.
  static bool UseLibreCalc();

  /// The tables of linked files are kept for as long as those are not written. Null when there is none.
  static const Records* LookupParseCache(const ZPxOleClientItem& item, std::u16string_view startCell);
  static bool StoreParseCache(const ZPxOleClientItem& item, std::u16string_view startCell, Records records);
  static void RemoveParseCacheEntry(std::u16string_view fileName, std::u16string_view startCell);
  static void ClearParseCache();

  // Linking and updating.

  /// Links or embeds a spreadsheet, unless the start cell is malformed or the file is linked already: then the client
  /// context is told, and the result is `kCancelled`.
  static HBxResult CreateFromFile(ZPxSceneDoc& doc, bool link, std::u16string_view fileName,
                                  std::u16string_view startCell);
  /// Reads the spreadsheet of a container item again. New rows become parameters; those of lost rows turn broken.
  static HBxResult Update(ZPxSceneDoc& doc, uint32_t containerId, const WNxDesignUnit& unit);
  /// For the records, which are sorted by name, that no parameter is named after yet.
  static void AddCreateParamRequests(const ZObRef<WNxExternalParamFolder>& folder, const ZObRef<WNxFragment>& fragment,
                                     const WNxUnitContext& units, const Records& records, Requests& requests);
  static void AddUpdateParamRequests(const ZObRefVect<WNxScalar>& parameters, const Records& records, bool itemDeleted,
                                     Requests& requests);
  /// After opening: starts to watch the spreadsheets of the folders, and updates from those that have changed.
  static void FixBrokenEmbeddedEntry(ZPxSceneDoc& doc);

  /// Saves a copy of the spreadsheet of a folder.
  static bool ExportParameterTable(const ZPxSceneDoc& doc, const WNxExternalParamFolder& folder,
                                   const std::filesystem::path& target);

  // Names.

  /// Empty without such an item. An embedded file has no path.
  static std::u16string GetFolderFileName(const ZPxSceneDoc& doc, uint32_t containerId, bool fullPath);
  /// When the item is gone, the name that the folder was made with.
  static std::u16string GetFolderFileName(const ZPxSceneDoc& doc, const WNxExternalParamFolder& folder, bool fullPath);
  /// The same, but with the path that an embedded file came from, and nothing when the item is gone.
  static std::u16string GetLegacyFolderFileName(const ZPxSceneDoc& doc, uint32_t containerId, bool fullPath);
  static std::u16string GetLegacyFolderFileName(const ZPxSceneDoc& doc, const WNxExternalParamFolder& folder,
                                                bool fullPath);
  static bool IsDuplicateLinkFolder(const ZPxSceneDoc& doc, std::u16string_view fileName);

  /// Whether the equation of a record names no other parameter. One that does is first created as `Placeholder` has it,
  /// and gets its equation once all parameters of the table exist.
  static bool StandsAlone(const ParamData& record, const WNxUnitContext& units);
  static ParamData Placeholder(ParamData record);
};
