/*
 * Sends XML elements through strings and files and checks the line numbers that faults report.
 * FaultLine turns a thrown fault into a number, so one comparison covers both whether and where a
 * step failed.
 */
#include "host/Foundation/Xml/NZxXmlElement.h"
#include "host/Utility/HBxFile.h"
#include "tests/Support/ExpectOk.h"

namespace {

/// The line of the fault that `step` throws; -1 when it throws none.
int FaultLine(auto&& step) {
  try {
    step();
  } catch (const NZxXmlElement::exception& fault) {
    return fault.line();
  }
  return -1;
}

TEST(NZxXmlElement, SurvivesTextAndFile) {
  NZxXmlElement root(u"Parts");
  root.setAttribute(u"Note", u"a\"b\n<c>");
  for (const auto* text : {u"1 < 2 & 3", u" ", u"two\r\nlines", u"Größe \U0001D11E", u""}) {
    root.addChild(NZxXmlElement(u"Text", text));
  }

  NZxXmlElement parsed, loaded;
  parsed.xml(root.xml());
  EXPECT_TRUE(parsed == root);
  const HBxTemporaryFolder folder;
  root.save(folder / "parts.xml");
  loaded.load(folder / "parts.xml");
  EXPECT_TRUE(loaded == root);
}

TEST(NZxXmlElement, AFaultNamesItsLineAndKeepsWhatWasRead) {
  const std::u16string text = u"\uFEFF<a version='2'>\n<b>1</b>\n<c></d>\n</a>";
  NZxXmlElement element;
  EXPECT_EQ(FaultLine([&] { element.xml(text); }), 3);
  EXPECT_TRUE(element.attribute(u"version") == u"2");

  const HBxTemporaryFolder folder;
  // Writes the UTF-16 units as raw bytes, two per unit, with the byte order mark in front.
  ASSERT_OK(HBxFile::Write(folder / "wide.xml", {reinterpret_cast<const char*>(text.data()), 2 * text.size()}));
  EXPECT_EQ(FaultLine([&] { element.load(folder / "wide.xml"); }), 3);
  EXPECT_EQ(FaultLine([&] { element.load(folder / "absent.xml"); }), 0);
}

TEST(NZxXmlElement, WithstandsHostileText) {
  NZxXmlElement element;
  element.xml(u"<!DOCTYPE a [<!ENTITY secret SYSTEM 'file:///etc/passwd'>]><a>&secret;</a>");
  // The external entity is not resolved: its reference stays as plain text.
  EXPECT_TRUE(element.value() == u"&secret;");

  std::u16string deep;
  for (int i = 0; i < 100'000; ++i) deep += u"<a>";
  // Such deep nesting must end in a fault, not in an exhausted stack.
  EXPECT_EQ(FaultLine([&] { element.xml(deep); }), 1);
}

}  // namespace
