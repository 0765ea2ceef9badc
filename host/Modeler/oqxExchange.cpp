/*
 * Turns bodies into a checksummed byte string and back, sums a body up in one line of text, and
 * exchanges bodies with STEP files. Saving and restoring both walk the body through
 * LabelledShapes, so a label finds its shape by position alone. The STEP functions set up the
 * kernel's translators, then scale between the model's unit and millimetres. Both readers fill
 * their result last, so a failure leaves the caller's value as it was.
 */
#include "host/Modeler/oqxExchange.h"

#include <iomanip>
#include <sstream>

#include <BinTools.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <StepData_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <sanitizer/lsan_interface.h>

#include "host/Database/ZObStream.h"
#include "host/Modeler/Private/OQxShapes.h"
#include "host/Modeler/oqxAttributes.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Utility/HBxFile.h"

static void ZObExchange(ZObStream& stream, OQxLabel& label) { stream.Values(label.origins, label.attributes); }

namespace {

/// The first form had no checksum, and is still read.
constexpr uint32_t kFirstBodyFormat = 1, kBodyFormat = 2;
constexpr double kMillimetresPerUnit = 10;

/// The shapes that can have a label, in an order that the kernel's format keeps.
std::vector<TopoDS_Shape> LabelledShapes(const TopoDS_Shape& body) {
  // Labels are stored without any mark of their shape, so this order is part of the saved format:
  // a change would hang the labels of bodies already saved on the wrong parts.
  std::vector<TopoDS_Shape> shapes{body};
  for (const TopAbs_ShapeEnum type : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
    const auto parts = SubShapes(body, type);
    shapes.insert(shapes.end(), parts.begin(), parts.end());
  }
  return shapes;
}

/// FNV-1a. The kernel's reader takes damaged geometry on trust, and may crash on it.
uint64_t ChecksumOf(std::string_view bytes) {
  constexpr uint64_t kBasis = 0xCBF29CE484222325, kPrime = 0x100000001B3;
  uint64_t sum = kBasis;
  // Where char is signed, byte 0xFF would widen to -1 without the cast and flip all 64 bits of the
  // sum instead of the lowest eight.
  for (const char byte : bytes) sum = (sum ^ static_cast<uint8_t>(byte)) * kPrime;
  return sum;
}

/// Null when the bytes are damaged.
OQxBODY Restore(std::string_view bytes) try {
  ZObStream stream(bytes);
  const auto format = stream.Read<uint32_t>();
  if (format != kBodyFormat && format != kFirstBodyFormat) return {};
  if (format == kBodyFormat) {
    const auto checksum = stream.Read<uint64_t>();
    // The unread part begins right after the checksum: with 100 bytes in all and 88 remaining, the
    // sum runs from offset 12. It is compared before the kernel parses any geometry.
    if (checksum != ChecksumOf(bytes.substr(bytes.size() - stream.Remaining()))) return {};
  }
  std::istringstream geometry(stream.Read<std::string>());
  TopoDS_Shape shape;
  BinTools::Read(shape, geometry);
  if (shape.IsNull()) return {};
  OQxLabels labels;
  for (const TopoDS_Shape& part : LabelledShapes(shape)) labels.Bind(part, stream.Read<OQxLabel>());
  return MakeBody(shape, labels);
} catch (const ZObStreamError&) {
  // A stream error at any of the reads above also ends as null, which restore_body reports as
  // damage.
  return {};
}

size_t HashOfLabels(const OQxBODY& body) {
  ZObStream stream;
  for (const auto& records : body.Data()->records) {
    for (const OQxRecord& record : records) {
      for (const QFxOrigin& origin : record.label.origins) stream.Write(origin);
      for (const auto& attribute : record.label.attributes) stream.Write(attribute);
      stream.Write(record.id);
    }
  }
  return std::hash<std::string>()(stream.Bytes());
}

// Both STEP functions call this before they make a reader or writer. The default messenger is
// shared by the whole process, so other kernel messages sent through it fall silent too.
void PrepareTranslators() {
  // They report their progress on the standard output.
  Message::DefaultMessenger()->ChangePrinters().Clear();
#ifdef __SANITIZE_ADDRESS__
  const __lsan::ScopedDisabler notOurs;  // Their one-time set-up loses a few names of settings.
#endif
  STEPControl_Controller::Init();
  STEPCAFControl_Controller::Init();
}

/// Without the sign of a zero, or the noise of the last digits.
double Rounded(double value) { return std::round(value / oqx::get_resabs()) * oqx::get_resabs() + 0.0; }

}  // namespace

namespace oqx {

std::string save_body(const OQxBODY& body) {
  if (!body) return {};
  std::ostringstream geometry;
  BinTools::Write(ShapeOf(body), geometry);
  ZObStream content;
  content.Write(geometry.str());
  const OQxLabels labels = LabelsOf(body);
  for (const TopoDS_Shape& part : LabelledShapes(ShapeOf(body))) {
    content.Write(labels.IsBound(part) ? labels(part) : OQxLabel());
  }
  // The header is made last, since the checksum needs the finished content, but it goes first in
  // the result.
  ZObStream stream;
  stream.Write(kBodyFormat);
  stream.Write(ChecksumOf(content.Bytes()));
  return stream.Bytes() + content.Bytes();
}

HBxResult restore_body(std::string_view bytes, OQxBODY& result) {
  const OQxBODY body = Asking(!bytes.empty(), [&] { return Restore(bytes); });
  // Empty input is a null body and a success; null from any other input means damage.
  if (!body && !bytes.empty()) return HBxError(kDamagedBody);
  result = body;
  return {};
}

std::string describe_body(const OQxBODY& body) {
  if (!body) return "no body";
  std::ostringstream text;
  // Keeps a decimal point and ungrouped digits whatever the global locale is, so that lines can be
  // compared.
  text.imbue(std::locale::classic());
  text << std::setprecision(9) << get_all_faces(body).size() << " faces, " << get_all_edges(body).size()
       << " edges, volume " << Rounded(body_volume(body)) << ", area " << Rounded(entity_area(body)) << ", box";
  const BBox box = get_entity_box(body);
  for (const OgmPoint3d& corner : {box.min, box.max}) {
    if (!box.IsEmpty()) text << ' ' << Rounded(corner.x) << ',' << Rounded(corner.y) << ',' << Rounded(corner.z);
  }
  text << ", labels " << std::hex << HashOfLabels(body);
  return text.str();
}

HBxResult write_step(const std::filesystem::path& file, std::span<const OQxBODY> bodies) {
  return Modeling([&]() -> HBxResult {
    PrepareTranslators();
    // The shapes go through a document of assemblies, which is what carries colours into the file.
    const Handle(TDocStd_Document) document = new TDocStd_Document("XCAF");
    XCAFDoc_DocumentTool::Set(document->Main(), false);
    const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
    const Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(document->Main());
    const auto colourOf = [](const std::array<double, 3>& rgb) {
      // The file holds colours as they are seen, which is what ours are.
      return Quantity_Color(rgb[0], rgb[1], rgb[2], Quantity_TOC_sRGB);
    };
    for (OQxBODY body : bodies) {
      HBX_TRY(transform_body(body, OgmMatrix3d::scaling(kMillimetresPerUnit)));
      // With false, a body that is a compound stays one shape instead of becoming an assembly of
      // its parts.
      const TDF_Label label = shapes->AddShape(ShapeOf(body), false);
      if (const auto rgb = OQxAttributes::kRgbColor.Get(body)) colours->SetColor(label, colourOf(*rgb), XCAFDoc_ColorGen);
      // The faces are taken from the scaled body, because AddSubShape finds a face only within the
      // shape that `label` holds. `part` is null for a face without a colour, so the test below
      // also guards `*rgb`.
      for (const OQxFACE& face : get_all_faces(body)) {
        const auto rgb = OQxAttributes::kRgbColor.Get(face);
        const TDF_Label part = rgb ? shapes->AddSubShape(label, ShapeOf(face)) : TDF_Label();
        if (!part.IsNull()) colours->SetColor(part, colourOf(*rgb), XCAFDoc_ColorSurf);
      }
    }
    STEPCAFControl_Writer writer;
    writer.SetColorMode(true);
    writer.SetNameMode(false);
    // Without bodies there is nothing to transfer, so the step is skipped and the header alone is
    // written.
    if (!bodies.empty() && !writer.Transfer(document, STEPControl_AsIs)) return HBxError(kModelingFailed, u"a body has no form in STEP");
    const Handle(StepData_StepModel) model = writer.ChangeWriter().Model();
    // The text is completed in memory before the file is touched, so a failed transfer leaves an
    // existing file alone.
    StepData_StepWriter printer(model);
    printer.SendModel(Handle(StepData_Protocol)::DownCast(model->Protocol()));
    std::ostringstream text;
    printer.Print(text);
    return HBxFile::Write(file, text.view());
  });
}

HBxResult read_step(const std::filesystem::path& file, std::vector<OQxBODY>& result) {
  std::string bytes;
  HBX_TRY(HBxFile::Read(file, bytes));
  return Modeling([&]() -> HBxResult {
    PrepareTranslators();
    STEPControl_Reader reader;
    std::istringstream text(bytes);
    // The text comes from memory and the file name serves only as a label. A file that parses but
    // yields no shape is refused as well.
    if (reader.ReadStream(file.filename().c_str(), text) != IFSelect_RetDone || reader.TransferRoots() == 0) {
      return HBxError(kNotAStepFile, file.u16string());
    }
    std::vector<OQxBODY> bodies;
    for (int index = 1; index <= reader.NbShapes(); ++index) {
      OQxBODY& body = bodies.emplace_back(MakeBody(reader.Shape(index), {}));
      // By default the kernel's reader converts lengths to millimetres, so one factor also serves
      // files in other units.
      HBX_TRY(transform_body(body, OgmMatrix3d::scaling(1 / kMillimetresPerUnit)));
    }
    result = std::move(bodies);
    return {};
  });
}

}  // namespace oqx
