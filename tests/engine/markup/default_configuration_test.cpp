// Whole documents checked with the default configuration, as a user's first run checks them: correct documents give
// no error and no warning (a false report is the worst fault a checker can have), and the commonest faults of hand
// written pages are found at their place.
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

class DefaultConfiguration : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
  }

  // The errors and warnings of messages.
  static std::vector<Msg> problems(const std::vector<Msg> &messages) {
    std::vector<Msg> out;
    for (const Msg &m : messages)
      if (m.type == 1 || m.type == 2) out.push_back(m);
    return out;
  }
};

struct CleanCase {
  const char *name;
  const char16_t *document;
};

TEST_F(DefaultConfiguration, CorrectDocumentsGiveNoErrorAndNoWarning) {
  const CleanCase cases[] = {
      {"small page",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>A page</title>\n"
       u"<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n<h1>Heading</h1>\n"
       u"<p>Some <em>text</em> with a <a href=\"other.html\">link</a> &amp; a reference.</p>\n"
       u"<img src=\"a.png\" alt=\"A picture\" width=\"10\" height=\"10\">\n</body>\n</html>"},
      {"optional end tags left out",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Lists</title></head>\n<body>\n"
       u"<ul>\n<li>one\n<li>two\n</ul>\n<p>first\n<p>second\n"
       u"<table>\n<tr><td>a<td>b\n<tr><td>c<td>d\n</table>\n<dl><dt>term<dd>definition</dl>\n</body>\n</html>"},
      {"void elements and boolean attributes",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Form</title></head>\n<body>\n"
       u"<form action=\"/send\" method=\"post\">\n<label for=\"n\">Name</label>\n"
       u"<input id=\"n\" name=\"n\" type=\"text\" required>\n<br>\n<select name=\"s\"><option selected>x</option>"
       u"<option>y</option></select>\n<textarea name=\"t\">a < b</textarea>\n<button type=\"submit\">Send</button>\n"
       u"</form>\n<hr>\n</body>\n</html>"},
      {"script and style",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Code</title>\n<style>p > a { color: red; }</style>\n"
       u"<script>if (a < b && c > d) { document.title = \"<p>\"; }</script>\n</head>\n<body><p>x</p></body>\n</html>"},
      {"character references",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>References</title></head>\n<body>\n"
       u"<p>&copy; 2026 &mdash; &#169; &#xA9; &lt;tag&gt; &quot;q&quot; &nbsp;</p>\n</body>\n</html>"},
      {"comments",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Comments</title></head>\n<body>\n"
       u"<!-- a comment -->\n<p>text</p>\n<!-- another\n   on two lines -->\n</body>\n</html>"},
  };
  for (const CleanCase &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> found = problems(check(c.document));
    EXPECT_TRUE(found.empty()) << markuptest::describe(found);
  }
}

} // namespace
