#include "host/Modeler/oqxExchange.h"

#include <cstring>
#include <iomanip>
#include <sstream>

#include <BinTools.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <StepData_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>

#include "host/Modeler/Private/OQxShapes.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Utility/HBxFile.h"

namespace {

constexpr uint32_t kBodyFormat = 1;
constexpr double kMillimetresPerUnit = 10;

class ByteWriter {
 public:
  void Put(const auto& plain) { m_bytes.append(reinterpret_cast<const char*>(&plain), sizeof plain); }
  void Put(const std::ranges::range auto& items) {
    Put(static_cast<uint32_t>(items.size()));
    for (const auto& item : items) Put(item);
  }
  void Put(const std::pair<const std::u16string, OQxAttributeValue>& attribute) {
    Put(attribute.first);
    Put(static_cast<uint8_t>(attribute.second.index()));
    std::visit([&](const auto& value) { Put(value); }, attribute.second);
  }
  void Put(const OQxLabel& label) {
    Put(label.origins);
    Put(label.attributes);
  }

  const std::string& Bytes() const { return m_bytes; }

 private:
  std::string m_bytes;
};

/// Throws the kernel's exception when the bytes run out.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}

  template <class T>
  T Get() {
    T value{};
    if constexpr (std::ranges::range<T>) {
      for (auto count = Get<uint32_t>(); count > 0; --count) value.push_back(Get<typename T::value_type>());
    } else {
      if (m_bytes.size() < sizeof value) throw Standard_Failure();
      std::memcpy(&value, m_bytes.data(), sizeof value);
      m_bytes.remove_prefix(sizeof value);
    }
    return value;
  }

  OQxLabel GetLabel() {
    OQxLabel label{Get<std::vector<QFxOrigin>>()};
    for (auto count = Get<uint32_t>(); count > 0; --count) {
      OQxAttributeValue& value = label.attributes[Get<std::u16string>()];
      value = GetAlternative(Get<uint8_t>());
    }
    return label;
  }

 private:
  template <size_t kIndex = 0>
  OQxAttributeValue GetAlternative(size_t index) {
    if constexpr (kIndex == std::variant_size_v<OQxAttributeValue>) {
      throw Standard_Failure();
    } else {
      if (index != kIndex) return GetAlternative<kIndex + 1>(index);
      return Get<std::variant_alternative_t<kIndex, OQxAttributeValue>>();
    }
  }

  std::string_view m_bytes;
};

/// The shapes that can have a label, in an order that the kernel's format keeps.
std::vector<TopoDS_Shape> LabelledShapes(const TopoDS_Shape& body) {
  std::vector<TopoDS_Shape> shapes{body};
  for (const TopAbs_ShapeEnum type : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
    const auto parts = SubShapes(body, type);
    shapes.insert(shapes.end(), parts.begin(), parts.end());
  }
  return shapes;
}

OQxBODY Restore(ByteReader reader) {
  if (reader.Get<uint32_t>() != kBodyFormat) return {};
  std::istringstream geometry(reader.Get<std::string>());
  TopoDS_Shape shape;
  BinTools::Read(shape, geometry);
  if (shape.IsNull()) return {};
  OQxLabels labels;
  for (const TopoDS_Shape& part : LabelledShapes(shape)) labels.Bind(part, reader.GetLabel());
  return MakeBody(shape, labels);
}

/// The translators report their progress on the standard output.
void SilenceKernel() { Message::DefaultMessenger()->ChangePrinters().Clear(); }

/// Without the sign of a zero, or the noise of the last digits.
double Rounded(double value) { return std::round(value / oqx::get_resabs()) * oqx::get_resabs() + 0.0; }

}  // namespace

namespace oqx {

std::string save_body(const OQxBODY& body) {
  if (!body) return {};
  std::ostringstream geometry;
  BinTools::Write(ShapeOf(body), geometry);
  ByteWriter writer;
  writer.Put(kBodyFormat);
  writer.Put(geometry.view());
  const OQxLabels labels = LabelsOf(body);
  for (const TopoDS_Shape& part : LabelledShapes(ShapeOf(body))) {
    writer.Put(labels.IsBound(part) ? labels(part) : OQxLabel());
  }
  return writer.Bytes();
}

HBxResult restore_body(std::string_view bytes, OQxBODY& result) {
  const OQxBODY body = Asking(!bytes.empty(), [&] { return Restore(ByteReader(bytes)); });
  if (!body && !bytes.empty()) return HBxError(kDamagedBody);
  result = body;
  return {};
}

std::string describe_body(const OQxBODY& body) {
  if (!body) return "no body";
  ByteWriter labels;
  for (const auto& records : body.Data()->records) {
    for (const OQxRecord& record : records) {
      if (!record.label.origins.empty() || !record.label.attributes.empty()) labels.Put(record.label);
    }
  }
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::setprecision(9) << get_all_faces(body).size() << " faces, " << get_all_edges(body).size()
       << " edges, volume " << Rounded(body_volume(body)) << ", area " << Rounded(entity_area(body)) << ", box";
  const BBox box = get_entity_box(body);
  for (const OgmPoint3d& corner : {box.min, box.max}) {
    if (!box.IsEmpty()) text << ' ' << Rounded(corner.x) << ',' << Rounded(corner.y) << ',' << Rounded(corner.z);
  }
  text << ", labels " << std::hex << std::hash<std::string>()(labels.Bytes());
  return text.str();
}

HBxResult write_step(const std::filesystem::path& file, std::span<const OQxBODY> bodies) {
  if (bodies.empty()) return HBxError(kNoModelerEntity);
  return Modeling([&]() -> HBxResult {
    SilenceKernel();
    STEPControl_Writer writer;
    for (OQxBODY body : bodies) {
      HBX_TRY(transform_body(body, OgmMatrix3d::scaling(kMillimetresPerUnit)));
      if (writer.Transfer(ShapeOf(body), STEPControl_AsIs) != IFSelect_RetDone) {
        return HBxError(kModelingFailed, u"the body has no form in STEP");
      }
    }
    StepData_StepWriter printer(writer.Model());
    printer.SendModel(Handle(StepData_Protocol)::DownCast(writer.Model()->Protocol()));
    std::ostringstream text;
    printer.Print(text);
    return HBxFile::Write(file, text.view());
  });
}

HBxResult read_step(const std::filesystem::path& file, std::vector<OQxBODY>& result) {
  std::string bytes;
  HBX_TRY(HBxFile::Read(file, bytes));
  return Modeling([&]() -> HBxResult {
    SilenceKernel();
    STEPControl_Reader reader;
    std::istringstream text(bytes);
    if (reader.ReadStream(file.filename().c_str(), text) != IFSelect_RetDone || reader.TransferRoots() == 0) {
      return HBxError(kNotAStepFile, file.u16string());
    }
    std::vector<OQxBODY> bodies;
    for (int index = 1; index <= reader.NbShapes(); ++index) {
      OQxBODY& body = bodies.emplace_back(MakeBody(reader.Shape(index), {}));
      HBX_TRY(transform_body(body, OgmMatrix3d::scaling(1 / kMillimetresPerUnit)));
    }
    result = std::move(bodies);
    return {};
  });
}

}  // namespace oqx
