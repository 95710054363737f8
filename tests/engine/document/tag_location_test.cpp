// The element-tree builtins through the engine library: configuration programs in start-tag, end-tag and text
// events call checkTagLocation, checkTagUsed, checkTag, the tree queries and changes and the range builtins, and put
// their results into comments that the tests read back with the document's other messages.
#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// A small HTML vocabulary: every element the documents below use.
constexpr const char *vocabulary =
    "category Test\n  active yes\n@category Test\n"
    "tag html\n  end optional\ntag head\n  end optional\ntag body\n  end optional\ntag title\ntag base\n  end none\n"
    "tag p\n  end optional\ntag div\ntag span\n  attributes tabindex id role aria-label\ntag a\n  attributes href\n"
    "tag fieldset\n  attributes role\ntag legend\ntag dl\ntag dt\n  end optional\ntag dd\n  end optional\n"
    "tag table\ntag caption\ntag tbody\ntag thead\ntag tr\ntag td\ntag ul\ntag ol\ntag li\n  end optional\n"
    "tag script\n  raw-text yes\ntag template\ntag noscript\ntag button\ntag b\ntag i\ntag amp-img\ntag amplifier\n"
    "tag video\n  attributes controls\ntag track\n  end none\ntag img\n  end none\n  attributes usemap\n"
    "tag br\n  end none\n"
    "attribute href\nattribute tabindex\nattribute id\nattribute role\nattribute aria-label\nattribute controls\n"
    "attribute usemap\n";

class TagLocation : public markuptest::MarkupCheck {
protected:
  // The configuration with these event functions.
  void useFunctions(const std::string &functions, const std::string &textProgram = "") {
    std::string config = "config\n  version markup test\n  functions <<END\n" + functions + "\nEND\n";
    if (!textProgram.empty()) config += "  text-program <<END\n" + textProgram + "\nEND\n";
    useConfiguration(config + vocabulary);
  }
  // The texts of the comments that begin with "R:" (without it), joined by "|", after checking document.
  std::string results(std::u16string_view document) {
    last = check(document);
    std::string out;
    for (const Msg &m : last) {
      if (m.text.rfind(u"R:", 0) != 0) continue;
      if (!out.empty()) out += "|";
      out += u16::toUtf8(m.text.substr(2));
    }
    return out;
  }
  bool said(std::u16string_view text) const {
    return markuptest::hasMessage(last, {-1, -1, -1, -1, -1, std::u16string(text)});
  }

  std::vector<Msg> last;
};

TEST_F(TagLocation, CheckTagLocationOfTheFirstContentAndBeforeFlowContent) {
  useFunctions("function onStartTag_legend() {\n  Message(1, 32, \"R:\" + checkTagLocation(3, 1));\n}\n"
               "function onStartTag_track() {\n  Message(1, 32, \"R:\" + checkTagLocation(1, 3));\n}\n"
               "function onStartTag_b() {\n  Message(1, 32, \"R:\" + checkTagLocation(1));\n}");
  EXPECT_EQ(results(u"<fieldset>x<legend>L</legend></fieldset>"), "0");
  EXPECT_TRUE(said(u"The <legend> element is not valid here. It must be used before any other content in <fieldset> "
                   u"except for whitespace. Remove the preceding content or move this tag up so that it is used "
                   u"immediately after <fieldset> (except for optional whitespace)."))
      << markuptest::describe(last);
  EXPECT_EQ(results(u"<fieldset>\n  <legend>L</legend></fieldset>"), "1");
  EXPECT_FALSE(said(u"The <legend> element is not valid here.")) << markuptest::describe(last);

  // Before flow content: white-space text is no flow content; with flag 2 a track before it fails too.
  EXPECT_EQ(results(u"<div>\n  <b>x</b></div>"), "1");
  EXPECT_EQ(results(u"<div><span>s</span><b>x</b></div>"), "0");
  EXPECT_FALSE(said(u"The <b> element is not valid here.")) << markuptest::describe(last); // no flag 1
  EXPECT_EQ(results(u"<video><track><track></video>"), "1|0");
  EXPECT_TRUE(said(u"The <track> element is not valid here. It must be used before any <track> elements."))
      << markuptest::describe(last);
  EXPECT_EQ(results(u"<video>text<track></video>"), "0");
  EXPECT_TRUE(said(u"The <track> element is not valid here. It must be used before any flow content (like text and "
                   u"certain elements). Remove the preceding flow content or move this tag so that it is used before "
                   u"any flow content."))
      << markuptest::describe(last);
}

TEST_F(TagLocation, CheckTagLocationOfAncestors) {
  useFunctions(
      "function onStartTag_b() {\n  Message(1, 32, \"R:\" + checkTagLocation(2) + \" \" + checkTagLocation(4) + "
      "\" \" + checkTagLocation(5) + \" \" + checkTagLocation(6) + \" \" + checkTagLocation(9));\n}");
  struct Case {
    const char16_t *document;
    const char *expected; // types 2, 4, 5, 6 and 9
  };
  const Case cases[] = {
      {u"<b>x</b>", "0 0 0 0 -1"},
      {u"<a><b>x</b></a>", "0 0 0 0 -1"},
      {u"<fieldset><b>x</b></fieldset>", "0 1 0 0 -1"},
      {u"<dl><b>x</b></dl>", "0 0 0 1 -1"},
      {u"<dl><div><b>x</b></div></dl>", "0 0 0 1 -1"},
      {u"<div><div><b>x</b></div></div>", "0 0 0 0 -1"},
      // Roles and labels count only in documents whose type includes WAI-ARIA (see tree_nodes_test.cpp for those and
      // for attributes, which a structure node holds only when the run copies them early).
      {u"<span role=\"group\" aria-label=\"g\"><b>x</b></span>", "0 0 0 0 -1"},
  };
  for (const Case &c : cases) EXPECT_EQ(results(c.document), c.expected) << u16::toUtf8(c.document);
}

TEST_F(TagLocation, CheckTagUsedWithRequiredNames) {
  useFunctions("function onEndTag_head() {\n  Message(1, 32, \"R:\" + checkTagUsed(3, 0, \"title\", \"base\"));\n}\n"
               "function onEndTag_div() {\n  $checktagusedtagname = \"\";\n  Message(1, 32, \"R:\" + "
               "checkTagUsed(0x83, 0, \"b\") + \" \" + $checktagusedtagname);\n}\n"
               "function onEndTag_ul() {\n  Message(1, 32, \"R:\" + checkTagUsed(0x1b, 1, 0, \"li\", \"b\"));\n}\n"
               "function onStartTag_i() {\n  $checktagusedopenlinenum = \"\";\n  Message(1, 32, \"R:\" + "
               "checkTagUsed(0x201, 0, \"span\", \"b\") + \" \" + $checktagusedopenlinenum);\n}");
  EXPECT_EQ(results(u"<head><span>s</span></head>"), "1");
  EXPECT_TRUE(said(u"The following elements must be used at least once in this <head> section: <title> <base>."))
      << markuptest::describe(last);
  EXPECT_EQ(results(u"<head><base></head>"), "3");
  EXPECT_FALSE(said(u"The following elements")) << markuptest::describe(last);

  EXPECT_EQ(results(u"<div><span><B>x</B></span></div>"), "2 B");
  EXPECT_EQ(results(u"<div><span>x</span></div>"), "1 ");
  EXPECT_TRUE(said(u"The <b> element must be used at least once in this <div> section.")) << markuptest::describe(last);

  // An excluded name: its element and everything in it are not searched.
  EXPECT_EQ(results(u"<ul><li><b>x</b></li></ul>"), "1");
  EXPECT_EQ(results(u"<ul><li>x</li><b>y</b></ul>"), "2");

  // The section is found upwards from the current node; without one the call gives 0 and reports nothing.
  EXPECT_EQ(results(u"<span>\n<b>x</b><i>y</i></span>"), "2 1");
  EXPECT_EQ(results(u"<div><i>y</i></div>"), "0 |1 ");
}

TEST_F(TagLocation, CheckTagUsedWithoutRequiredNames) {
  useFunctions("function onEndTag_noscript() {\n  Message(1, 32, \"R:\" + checkTagUsed($flags, 0));\n}\n"
               "function onStartValidation() {\n  $flags = 0x23;\n}\n"
               "function onStartTag_p() {\n  $flags = 3;\n}");
  EXPECT_EQ(results(u"<noscript></noscript>"), "1");
  EXPECT_TRUE(markuptest::hasMessage(last, {2, -1, -1, -1, -1,
                                            u"An element should be used in this <noscript> section. "
                                            u"Consider deleting this section if it isn't going to "
                                            u"contain any elements."}))
      << markuptest::describe(last);
  EXPECT_EQ(results(u"<p><noscript><b>x</b></noscript>"), "2");
  EXPECT_TRUE(markuptest::hasMessage(last, {1, -1, -1, -1, -1,
                                            u"One or more elements are contained in this <noscript> "
                                            u"element. This element cannot contain any elements."}))
      << markuptest::describe(last);
}

TEST_F(TagLocation, CheckTagTellsInteractiveContent) {
  useFunctions("function onStartTag_b() {\n  Message(1, 32, \"R:\" + checkTag(1) + \" \" + checkTag(5));\n}");
  EXPECT_EQ(results(u"<b>x</b>"), "0 -1");
  EXPECT_EQ(results(u"<button><b>x</b></button>"), "0 -1"); // the current node is the b element itself
  // In the end tag of b the current node is the element around it.
  useFunctions("function onEndTag_b() {\n  Message(1, 32, \"R:\" + checkTag(1) + \" \" + checkTag(1, 2));\n}");
  struct Case {
    const char16_t *document;
    const char *expected;
  };
  const Case cases[] = {
      {u"<button><b>x</b></button>", "1 1"},
      {u"<span><b>x</b></span>", "0 0"},
      {u"<a><b>x</b></a>", "0 0"},
      {u"<video><b>x</b></video>", "0 0"},
  };
  for (const Case &c : cases) EXPECT_EQ(results(c.document), c.expected) << u16::toUtf8(c.document);
}

TEST_F(TagLocation, ChildrenSiblingsAndCountsOfTheCompletedElement) {
  useFunctions(
      "function onEndTag_table() {\n  Message(1, 32, \"R:\" + hasChildElement(\"thead\", \"tbody\") + \" \" + "
      "hasChildElement(\"tr\") + \" \" + hasDescendantElement(\"TD\") + \" \" + getNumChildElements(\"tbody\") "
      "+ \" \" + getNumAncestorElements(0));\n}\n"
      "function onStartTag_td() {\n  Message(1, 32, \"R:\" + hasSiblingElement(\"th\", \"td\") + \" \" + "
      "isChildOf(\"tbody\", \"tr\") + \" \" + isDescendantOf(\"table\") + isDescendantOf(\"ul\") + \" \" + "
      "getNumAncestorElements(0));\n}");
  EXPECT_EQ(
      results(
          u"<div><table>\n  <caption>c</caption>\n  <tbody><tr><td>x</td></tr></tbody><tbody></tbody></table></div>"),
      "1 1 10 4|4 0 1 2 1");
}

TEST_F(TagLocation, ChildPositionsAndPaths) {
  useFunctions("function onStartTag_li() {\n  Message(1, 32, \"R:\" + isNChildTag(1, 2) + \" \" + isNChildTag(1) + "
               "\" \" + isNChildTag(2, 3) + \" \" + getCurrentNodePath());\n}\n"
               "function onEndTag_b() {\n  Message(1, 32, \"R:\" + getCurrentNodePath() + \" \" + "
               "getCurrentNodePath(1));\n}");
  // With flag 2 script and template elements are not counted, with flag 1 text that is not white space is.
  EXPECT_EQ(results(u"<ul><script>x</script><li>a</li></ul>"), "1 0 0 /ul[1]/li[1]");
  EXPECT_EQ(results(u"<ul>x<li>a</li><li>b</li></ul>"), "1 1 2 /ul[1]/li[1]|0 0 0 /ul[1]/li[2]");
  // In the end tag of b the current node is the element around it.
  EXPECT_EQ(
      results(u"<html><body><div></div><div><b>x</b></div><div><div><b>y</b></div></div></body></html>"),
      "/html[1]/body[1]/div[2] /html[1]/body[1]/div[2]|/html[1]/body[1]/div[3]/div[1] /html[1]/body[1]/div[3]/div[1]");
}

TEST_F(TagLocation, TheTreeBuiltinsRefuseProgramsWithoutTheirNodes) {
  useFunctions("function onStartTag_b() {\n  $r = hasChildElement(\"i\");\n}");
  last = check(u"<b>x</b>");
  EXPECT_TRUE(said(u"The onStartTag_b() function generated an error while executing: 2013070200: cannot do this or use "
                   u"this function in this program type: hasChildElement()"))
      << markuptest::describe(last);
}

TEST_F(TagLocation, SetTagPropertyMakesTheElementEmptyAndSetClosedChangesNothing) {
  useFunctions("function onStartTag_span() {\n  setTagProperty(1);\n}\n"
               "function onStartTag_b() {\n  setClosed(4);\n  Message(1, 32, \"R:done\");\n}");
  results(u"<span><i>x</i></span><b>y</b>");
  EXPECT_TRUE(said(u"The \"span\" element must be empty.")) << markuptest::describe(last);
  const std::vector<Msg> withClosed = last;
  useFunctions("function onStartTag_span() {\n  setTagProperty(1);\n}\n"
               "function onStartTag_b() {\n  Message(1, 32, \"R:done\");\n}");
  results(u"<span><i>x</i></span><b>y</b>");
  ASSERT_EQ(withClosed.size(), last.size()) << markuptest::describe(withClosed) << markuptest::describe(last);
  for (size_t i = 0; i < last.size(); ++i) EXPECT_EQ(withClosed[i].text, last[i].text);
}

TEST_F(TagLocation, EndCurrentElementBeforeTheEndTagIsClosedOnce) {
  useFunctions("function onEndTagPre_div() {\n  $runs = $runs + 1;\n  Message(1, 32, \"R:\" + $runs + \" \" + "
               "endCurrentElement());\n}\n"
               "function onStartValidation() {\n  $runs = 0;\n}\n"
               "function onStartTag_b() {\n  Message(1, 32, \"R:\" + endCurrentElement());\n}\n"
               "function onEndTag_div() {\n  Message(1, 32, \"R:end div\");\n}");
  // The program of the end tag ends the div: its implied end tag runs the program again (the second run, where that
  // call ends nothing) and the div's end-tag program; the end tag then finds the div closed and raises no internal
  // error.
  EXPECT_EQ(results(u"<div>x</div><p>y</p>"), "2 0|end div|1 1");
  EXPECT_EQ(markuptest::containing(last, u"tagbeingclosed").size(), 0u) << markuptest::describe(last);
  EXPECT_EQ(markuptest::containing(last, u"xception").size(), 0u) << markuptest::describe(last);
  // In a start tag program the current element is the new one.
  EXPECT_EQ(results(u"<span><b>x</b></span>"), "1");
}

TEST_F(TagLocation, RangeRules) {
  useFunctions("function onStartTag_b() {\n  Message(1, 32, \"R:\" + checkRange(1, 0, \"a\", \"p\"));\n}\n"
               "function onStartTag_i() {\n  Message(1, 32, \"R:\" + checkRange(1, 0, \"a\", \"p\", \"div\", "
               "\"span\") + \" \" + checkRange(3, 0, \"i\") + \" \" + checkRange(1, 0, \"i\"));\n}\n"
               "function onStartTag_li() {\n  Message(1, 32, \"R:\" + isInRangeEx(1, \"ul\", \"ol\") + \" \" + "
               "$isinrangeexline + \" \" + isInRangeEx(0, \"table\") + \".\");\n}");
  EXPECT_EQ(results(u"<a><b>x</b></a>"), "1");
  EXPECT_TRUE(said(u"The <b> element is contained in an <a> element. Any elements contained in \"a\" must be "
                   u"contained in a <p> element."))
      << markuptest::describe(last);
  EXPECT_EQ(results(u"<b>x</b>"), "0");
  EXPECT_FALSE(said(u"The <b> element is contained")) << markuptest::describe(last);
  EXPECT_EQ(results(u"<p><a><b>x</b></a></p>"), "1"); // p is open outside a, not within it
  EXPECT_EQ(results(u"<a><p><b>x</b></p></a>"), "2");
  EXPECT_EQ(results(u"<a><div><i>x</i></div></a>"), "3 0 1");
  EXPECT_EQ(results(u"<a><i>x</i></a>"), "1 0 1");
  EXPECT_TRUE(said(u"The <i> element is contained in an <a> element. Because <a> is contained in this element, <i> "
                   u"must also be contained in one of the following elements: <p>, <div>, <span>."))
      << markuptest::describe(last);
  EXPECT_TRUE(said(u"The <i> element is contained in an <i> element. The <i> element cannot contain other elements."))
      << markuptest::describe(last);
  EXPECT_EQ(results(u"<div>\n<OL><li>a</OL></div>"), "OL 2 .");
}

TEST_F(TagLocation, TextInRanges) {
  useFunctions("function onStartTag_b() {\n  Message(1, 32, \"R:\" + checkRangeEx(3, \"table\", \"title\"));\n}",
               "Message(1, 32, \"R:\" + checkRangeEx(3, \"table\", \"title\") + \" \" + checkRangeEx(1, \"title\") + "
               "\" \" + checkRange(1, 0, \"ul\", \"li\"));");
  // In a text program the first listed name whose element holds the text; elsewhere (or without flag 2) 0.
  EXPECT_EQ(results(u"<title>x<b>y</b></title>"), "2 0 0|0|2 0 0");
  EXPECT_EQ(
      markuptest::countMessages(last, {1, -1, 1, -1, -1, u"Text was found in a <title> section. Text cannot be here."}),
      2u)
      << markuptest::describe(last);
  EXPECT_EQ(results(u"<ul>x</ul>"), "0 0 1");
  EXPECT_TRUE(said(u"Text is not valid here. Because the text is contained in an <ul> element, it must also be "
                   u"contained in a <li> element."))
      << markuptest::describe(last);
}

TEST_F(TagLocation, AbortValidationStopsTheLaterTagsAndTheEndNotes) {
  // The div is left open: the end of the document reports it, unless the run was stopped.
  const std::u16string document =
      u"<i>a</i><nosuchtag>b</nosuchtag><div><b>c</b><i>d</i><unknownafter>e</unknownafter>";
  const std::u16string leftOpen = u"The <div> element must have an end tag";
  useFunctions("function onStartTag_b() {\n  Message(1, 32, \"R:b\");\n}\n"
               "function onStartTag_i() {\n  Message(1, 32, \"R:i\");\n}");
  EXPECT_EQ(results(document), "i|b|i");
  EXPECT_TRUE(said(u"The <unknownafter> element is not valid.")) << markuptest::describe(last);
  EXPECT_TRUE(said(leftOpen)) << markuptest::describe(last);

  useFunctions("function onStartTag_b() {\n  Message(1, 32, \"R:b\");\n  abortValidation();\n}\n"
               "function onStartTag_i() {\n  Message(1, 32, \"R:i\");\n}");
  EXPECT_EQ(results(document), "i|b");
  EXPECT_TRUE(said(u"The <nosuchtag> element is not valid.")) << markuptest::describe(last); // messages before stay
  EXPECT_FALSE(said(u"The <unknownafter> element")) << markuptest::describe(last);
  EXPECT_FALSE(said(leftOpen)) << markuptest::describe(last);
}

TEST_F(TagLocation, AmpElementsAsTheCurrentParent) {
  useFunctions("function onStartTag_b() {\n  Message(1, 32, \"R:\" + isCurrentParentTagAMPElement);\n}");
  struct Case {
    const char16_t *document;
    const char *expected;
  };
  const Case cases[] = {
      {u"<AMP-IMG><b>x</b></AMP-IMG>", "1"},
      {u"<amplifier><b>x</b></amplifier>", "0"},
      {u"<b>x</b>", "0"},
  };
  for (const Case &c : cases) EXPECT_EQ(results(c.document), c.expected) << u16::toUtf8(c.document);
}

} // namespace
