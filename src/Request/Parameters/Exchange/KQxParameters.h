#pragma once

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

class WNxFragment;

/// The exchange of parameters through XML files.
namespace KQxParameters {

enum class ExportToXMLStatus { Success, NoParameters, XmlError, FolderNotFound };

/// Writes the visible numeric, text and true/false parameters of a fragment.
ExportToXMLStatus ExportToXML(const ZObRef<WNxFragment>& fragment, std::u16string_view fileName,
                              bool keyParametersOnly);

/// Gives the parameters that a file names its values, comments, lists, key flags and tolerances, and creates those that
/// the document lacks. Linked and derived parameters stay as they are.
class ImportRequest : public ZPxChangeRequest {
 public:
  explicit ImportRequest(std::u16string fileName = {});

  /// The records of the file that could not be applied. They do not make the request fail.
  const std::vector<std::u16string>& GetNamesNotApplied() const { return m_notApplied; }
  bool IsFileMissing() const { return m_fileMissing; }

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  std::u16string m_fileName;
  std::vector<std::u16string> m_notApplied;
  bool m_fileMissing = false;
};

}  // namespace KQxParameters
