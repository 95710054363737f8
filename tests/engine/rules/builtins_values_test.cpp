// The variable, array and JSON builtins as programs call them: arrays with keys, searches, appending, cutting texts,
// tests of variables and JSON text.
#include "builtins_test_fixture.h"

namespace {

using builtinstest::Builtins;

// An entry can be reached by key and by position: with keys 'x' and 'y', $a[1] is the second
// value, 2. An integer key sets the position and the next entry follows it: 5 => 'x', 'y' fills 5
// and 6, so the length is 7 and $a[0] is not set. A repeated key overwrites the value.
TEST_F(Builtins, ArrayBuilding) {
  checkAll({
      {u"$x = array();", "a:array()"},
      {u"$x = array(1, 'a');", "a:array(1, \"a\")"},
      {u"$a = array('x' => 1, 'y' => 2); $x = json_encode($a);", "s:{\"x\":1,\"y\":2}"},
      {u"$a = array('x' => 1, 'y' => 2); $x = $a[1];", "i:2"},
      {u"$a = array(5 => 'x', 'y'); $x = $a.arrayLength() + ':' + $a[5] + $a[6];", "s:7:xy"},
      {u"$a = array(5 => 'x', 'y'); $x = isSet($a[0]);", "i:0"},
      {u"$a = array('k' => 1, 'k' => 2); $x = json_encode($a);", "s:{\"k\":2}"},
      {u"$x = array(-1 => 'x');", nullptr, 2013011003, "could not create variable at index -1"},
      {u"$x = array(1.5 => 'x');", nullptr, 2013011001, "bad index; must be an integer or string"},
      {u"$x = array(1, 2 3);", nullptr, 98012903},
  });
}

// The search ignores case unless the third argument is 1, so 'y' finds 'Y' at index 1, and it
// finds the integer 22 by the text '22'. A missing variable or one without an array quietly gives
// -1. A literal in its place gives -1 and an error.
TEST_F(Builtins, ArraySearch) {
  checkAll({
      {u"$a = array('x', 'Y'); $x = array_search($a, 'y');", "i:1"},
      {u"$a = array('x', 'Y'); $x = array_search($a, 'y', 1);", "i:-1"},
      {u"$a = array(1, 22); $x = array_search($a, '22');", "i:1"},
      {u"$x = array_search($missing, 'x');", "i:-1"},
      {u"$a = 'x'; $x = array_search($a, 'x');", "i:-1"},
      {u"$x = array_search('a', 'x');", "i:-1", 2013013101, "variable array reference required for array_search()"},
      // An argument that changes the variable: the array is searched as it was when it was named.
      {u"$a = array('x'); $x = array_search($a, eval('$a = 1; \"x\"'));", "i:0"},
  });
}

// The array is named by a text, without '$'. The result is the index of the new element, and a
// variable that is missing or holds a text becomes an array first. With 1 as the third argument
// the values '' and 0 are refused with -1. isValueInArray compares like array_search: 'V' finds
// 'v' unless its third argument is 1.
TEST_F(Builtins, AddValueAndIsValueInArray) {
  checkAll({
      {u"$x = addValue('list', 'v');", "i:0"},
      {u"addValue('list', 'v'); $x = addValue('list', 'w');", "i:1"},
      {u"addValue('list', 'v'); $x = addValue('list', '', 1) + ':' + $list.arrayLength();", "s:-1:1"},
      {u"$x = addValue('list', 0, 1);", "i:-1"},
      {u"$x = addValue('list', '', 0);", "i:0"},
      {u"$list = 'text'; addValue('list', 'v'); $x = $list;", "a:array(\"v\")"},
      {u"addValue('list', array(1)); $x = $list;", "a:array(array(1))"},
      {u"addValue('list', 'v'); addValue('list', 'w'); $x = isValueInArray('list', 'V');", "i:0"},
      {u"addValue('list', 'v'); $x = isValueInArray('list', 'V', 1);", "i:-1"},
      {u"$x = isValueInArray('nosuch', 'v');", "i:-1"},
      {u"$x = addValue;", "i:-1", 98012902},
  });
}

TEST_F(Builtins, AddValueWithoutParenthesisNamesTheBuiltin) {
  // checkAll compares just the start of an error text, so this case is run by hand to look for the
  // function name further inside.
  run(u"$x = addValue 'list';");
  EXPECT_EQ(interpreter.errorInfo.code, 98012902);
  EXPECT_NE(errorText().find("left parenthesis"), std::string::npos) << errorText();
  EXPECT_NE(errorText().find(" for addValue()"), std::string::npos) << errorText();
}

// The first argument picks the separator and the form of the result. In way 1 the empty part
// between "&&" vanishes, while way 3 keeps it. Parts are trimmed as a whole and not around '=': "
// a = 1 " becomes the key "a " with the value " 1". A part that starts with '=' is a key as it
// stands. Way 7 needs a separator that is not empty, and an unknown way gives an empty array.
TEST_F(Builtins, Dissect) {
  checkAll({
      {u"$a = dissect(1, 'a=1&&b=2&c'); $x = json_encode($a);", "s:{\"a\":\"1\",\"b\":\"2\",\"c\":null}"},
      {u"$x = dissect(3, 'a,,b');", "a:array(\"a\", \"\", \"b\")"},
      {u"$x = dissect(2, '  a  b ');", "a:array(\"a\", \"b\")"},
      {u"$a = dissect(5, ' a = 1 ; b=2'); $x = json_encode($a);", "s:{\"a \":\" 1\",\"b\":\"2\"}"},
      {u"$a = dissect(4, 'x=1, =2, y'); $x = json_encode($a);", "s:{\"x\":\"1\",\"=2\":null,\"y\":null}"},
      {u"$a = dissect(6, '  k=v  '); $x = json_encode($a);", "s:{\"k\":\"v\"}"},
      {u"$a = dissect(4, 'a=1, b=2, a=3', 1); $x = json_encode($a);", "s:{\"a\":\"3\",\"b\":\"2\"}"},
      {u"$x = dissect(7, 'a|b', '|');", "a:array(\"a\", \"b\")"},
      {u"$x = dissect(7, 'a||', '|', 0);", "a:array(\"a\", \"\", \"\")"},
      {u"$x = dissect(7, 'a|b');", "a:array()"},
      {u"$x = dissect(7, 'a|b', '');", "a:array()"},
      {u"$x = dissect(9, 'x');", "a:array()"},
  });
}

// unset leaves the variable defined but without a value (isSet 0, isDefined 1), while unDefine
// removes it. The two value tests take names as texts, and 0 counts as no value. In the last case
// the call stores 42 before $n is read, so the sum is 84.
TEST_F(Builtins, VariableTests) {
  checkAll({
      {u"$a = 1; $b = 2; unset($b); $x = isSet($a, $b);", "i:0"},
      {u"$a = 1; $b = 2; unset($b); $x = isSetAny($a, $b);", "i:1"},
      {u"$x = isSetAny($nosuch, $alsonot);", "i:0"},
      {u"$a = 1; unset($a); $x = isSet($a) + ':' + isDefined('a');", "s:0:1"},
      {u"$a = 1; unDefine('a'); $x = isDefined('a');", "i:0"},
      {u"$a = 1; $b = 2; unDefine('a', 'b'); $x = isDefined('a') + isDefined('b');", "i:0"},
      {u"$a = array(1, 2); unset($a[0]); $x = isSet($a[0]) + ':' + isSet($a[1]);", "s:0:1"},
      {u"$a = ''; $b = 'text'; $x = hasValue('a', 'b');", "i:1"},
      {u"$a = ''; $b = ''; $x = hasValue('a', 'b');", "i:0"},
      {u"$a = 0; $x = hasNoValue('a');", "i:1"},
      {u"$a = 0; $x = hasNoValue('a', 'nosuch');", "i:1"},
      {u"$b = 'v'; $x = hasNoValue('nosuch', 'b', $undefinedVariable);", "i:0"}, // the rest is passed over
      {u"$x = isSet('a');", "i:0", 2012053002, "variable reference required for isSet()"},
      {u"$x = isSetAny('a');", "i:0", 2016090906, "variable reference required for isSetAny()"},
      {u"unset('a');", nullptr, 2012053002, "variable reference required for unset()"},
      {u"$x = setInt('n', '42') + $n;", "i:84"},
  });
}

// true decodes to the integer 1, so 'x' + true gives "x1". Malformed text raises no error and
// encodes again as []. json_encode takes a variable, not a literal, and after that error x exists
// but is undefined: "u" and not "-".
TEST_F(Builtins, Json) {
  checkAll({
      {u"$v = json_decode('{\"a\":[1,2.5,\"x\"],\"b\":true}'); $x = $v.a[2] + $v.b;", "s:x1"},
      {u"$x = json_decode('null');", "u"},
      {u"$x = json_decode(12);", "i:12"},
      {u"$v = json_decode('{[{\"a\":1}]'); $x = json_encode($v);", "s:[]"},
      {u"$x = json_encode($missing);", "s:null"},
      {u"$a = array('q\"', 1); $x = json_encode($a);", "s:[\"q\\\"\",1]"},
      {u"$x = json_encode('x');", "u", 2014040400, "variable reference required for json_encode()"},
  });
}

} // namespace
