// The string transformation builtins as programs call them: parts of texts, trimming and case, plurals, escaping,
// replacements and the hash.
#include "builtins_test_fixture.h"

namespace {

using builtinstest::Builtins;

TEST_F(Builtins, PartsOfTexts) {
  checkAll({
      {u"$x = getMidString('abcdef', 2, 3);", "s:cde"},
      {u"$x = getMidString('abcdef', -2, 3);", "s:a"}, // the count shrinks to 1
      {u"$x = getMidString('abcdef', -4, 3);", "s:"},
      {u"$x = getMidString('abcdef', 4, -1);", "s:ef"},
      {u"$x = getMidString('abcdef', 4, 10);", "s:ef"},
      {u"$x = getMidString('abc', 3, 1);", "s:"},
      {u"$x = getStringBetween('A<X>B', '<', '>');", "s:X"},
      {u"$x = getStringBetween('A<>B', '<', '>');", "s:"},
      {u"$x = getStringBetween('a<b>c', 'x', '>');", "s:"},
      {u"$x = getStringBetween('abc', '', 'c');", "s:"},
      {u"$x = getStringBetween('a[[b]]c', '[[', ']]');", "s:b"},
      {u"$x = getStringBetween('aSTARTbENDc', 'start', 'end');", "s:"},
      {u"$x = getStringBetween('aSTARTbENDc', 'start', 'end', 1);", "s:b"},
  });
}

TEST_F(Builtins, TrimmingAndCase) {
  checkAll({
      {u"$x = ltrim('\v ab ');", "s:ab "},  // the system's white space includes the vertical tab
      {u"$x = trim('\v ab ');", "s:\v ab"}, // HTML white space does not
      {u"$x = rtrim(' ab \t\n');", "s: ab"},
      {u"$x = trim(' \tab\r\n');", "s:ab"},
      {u"$x = trim(5);", "i:5"},
      {u"$x = toLower(5);", "i:5"},
      {u"$x = toLower('AbC\u00C4');", "s:abc\u00E4"},
      {u"$x = toUpper('abc\u00E4');", "s:ABC\u00C4"},
      {u"$x = toUpper 'ab';", "s:AB", 98012903}, // no '(' to remove: the ')' is missing, the work is done
  });
}

TEST_F(Builtins, Pluralize) {
  checkAll({
      {u"$x = pluralize('bus', 2);", "s:buses"},
      {u"$x = pluralize('box', 2);", "s:boxs"},
      {u"$x = pluralize('entr', 1, 1);", "s:entry"},
      {u"$x = pluralize('entr', 3, 1);", "s:entries"},
      {u"$x = pluralize('item', 1);", "s:item"},
      {u"$x = pluralize('item', 0);", "s:items"},
      {u"$x = pluralize('item', 2, 7);", "s:item"},
      {u"$x = pluralize('item', 2 3);", "s:item", 98012903}, // without the ')' the word stays as read
  });
}

TEST_F(Builtins, HtmlEscaping) {
  checkAll({
      {u"$x = htmlspecialchars(0, '<a href=\"x\">');", "s:&lt;a href=&quot;x&quot;&gt;"},
      {u"$x = htmlspecialchars(2, '<a href=\"x\">');", "s:<a href=&quot;x&quot;>"},
      {u"$x = htmlspecialchars(4, '<a href=\"x\">');", "s:&lt;a href=\"x\"&gt;"},
      {u"$x = htmlspecialchars(0, \"a&b'c\");", "s:a&amp;b&#39;c"},
      {u"$x = htmlspecialchars(32, \"'\");", "s:&apos;"},
  });
}

TEST_F(Builtins, Replacements) {
  checkAll({
      {u"$x = replaceStringNoCase('aAa', 'a', 'b');", "s:bbb"},
      {u"$x = replaceStringCase('aAa', 'a', 'b');", "s:bAb"},
      {u"$x = replaceStringCase('aaa', 'aa', 'b');", "s:ba"},
      {u"$x = replaceStringCase('abc', '', 'x');", "s:abc"},
      {u"$x = replaceStringCase('aXa', 'a', 'aa');", "s:aaXaa"}, // the scan goes on after each replacement
      {u"$x = replaceRegEx('a1b22', '[0-9]+', '#');", "s:a#b#"},
      {u"$x = replaceRegEx('ab', '(a)(b)', '$2$1');", "s:ba"},
      {u"$x = replaceRegEx('ABab', 'a', '-', 1);", "s:-B-b"},
      {u"$x = replaceRegEx(42, '2', '3');", "s:43"},
  });
}

TEST_F(Builtins, UrlEncoding) {
  checkAll({
      {u"$x = encodeUrl('a b/\u00E4');", "s:a+b%2F%C3%A4"},
      {u"$x = decodeUrl('a+b%2F%C3%A4');", "s:a b/\u00E4"},
      {u"$x = decodeUrl(encodeUrl('a b/\u00E4 ~-._'));", "s:a b/\u00E4 ~-._"},
      {u"$x = decodeUrl('100%');", "s:100%"},
      {u"$x = encodeUrl('');", "s:"},
      {u"$x = encodeUrl('a b' 1);", "s:a b", 98012903}, // without the ')' the text stays as read
  });
}

TEST_F(Builtins, HashString) {
  checkAll({
      {u"$x = getHashString('abc');", "s:ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {u"$x = getHashString('');", "s:e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
  });
}

TEST_F(Builtins, ConvertStringByFlags) {
  checkAll({
      {u"$x = convertString(1, 'a&amp;b&lt;');", "s:a&b<"},
      {u"$x = convertString(0x20, 'a%20b');", "s:a b"},
      {u"$x = convertString(0x21, 'a&#37;41');", "s:aA"},  // references first, then the escapes they made
      {u"$x = convertString(2, \"linkpage('p.html', 1)\");", "s:p.html"},
      {u"$x = convertString(2, 'x.html');", "s:"},
      {u"$x = convertString(4, 'text/html; Charset=UTF-8');", "s:UTF-8"},
      {u"$x = convertString(4, 'text/html');", "s:"},
      {u"$x = convertString(8, 'a  \t b');", "s:a b"},
      {u"$x = convertString(0x10, ' a b ');", "s:ab"},
      {u"$x = convertString(0x10000, '  a b  ');", "s:a b"},
      {u"$x = convertString(0x10008, '  a   b  ');", "s:a b"},
      {u"$x = convertString(0x1000000, ' a ');", "s: a "}, // only the low 24 bits are flags
      {u"$x = convertString(1, 'a&amp;b' 5);", "s:a&b", 98012903}, // no ')' behind the text: converted all the same
  });
}

} // namespace
