#pragma once
// The fixture of the attribute builtins' tests: a small configuration whose p element has a start-tag program that
// calls builtins and puts their answers into messages ("R:" followed by the answer), a document validated with it,
// and its messages read back. An error a call records ends the program and comes back as the engine's program-error
// message (whose text quotes the program).
#include <string>
#include <string_view>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace attributetest {

class AttributeProgramCheck : public markuptest::MarkupCheck {
protected:
  // elements: the configuration's records beside html, body and the active category Test; pAttributes: the
  // attribute names of the p element.
  AttributeProgramCheck(std::string elements, std::string pAttributes)
      : elements_(std::move(elements)), pAttributes_(std::move(pAttributes)) {}

  // Validates document with program as the p element's start-tag program; the messages are kept in last.
  void run(const std::string &program, std::u16string_view document) {
    useConfiguration("category Test\n  active yes\n@category Test\ntag html\ntag body\n" + elements_ + "tag p\n  end optional\n  attributes " + pAttributes_ + "\n  start-program <<END\n" +
                     program + "\nEND\n");
    last = check(document);
  }
  // The texts after "R:" of the messages that program gives for document, in order.
  std::vector<std::u16string> answers(const std::string &program, std::u16string_view document) {
    run(program, document);
    std::vector<std::u16string> out;
    for (const markuptest::Msg &m : last)
      if (m.text.rfind(u"R:", 0) == 0) out.push_back(m.text.substr(2));
    return out;
  }
  // The one answer of expression for document: "(none)" or "(several)" when there is not exactly one.
  std::u16string answer(const std::string &expression, std::u16string_view document) {
    const std::vector<std::u16string> all = answers("Message(1, MSG_WARNING, \"R:\" + " + expression + ");", document);
    return all.size() == 1 ? all[0] : all.empty() ? u"(none)" : u"(several)";
  }
  bool hasText(std::u16string_view part) const { return !markuptest::containing(last, part).empty(); }
  // Whether the program went on after its call: its message "R:after" was given.
  bool ranOn() const { return markuptest::hasMessage(last, {-1, -1, -1, -1, -1, u"R:after"}); }

  std::vector<markuptest::Msg> last;

private:
  std::string elements_;
  std::string pAttributes_;
};

} // namespace attributetest
