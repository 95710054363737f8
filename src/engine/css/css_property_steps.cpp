// The per-property step table: for every CssPropertyId from 1 to 812 the steps the dispatch runs (see
// css_property_steps.h). Rows with the same steps share one run of the step list.
#include "engine/css/css_property_steps.h"

namespace css_steps {
namespace {

constexpr const char16_t *words0[] = {u"border", u"clear", u"copy", u"destination-atop", u"destination-in", u"destination-out", u"destination-over", u"highlight", u"padding", u"plus-darker", u"plus-lighter", u"source-atop", u"source-in", u"source-out", u"source-over", u"xor", u""};
constexpr const char16_t *words1[] = {u"none", u""};
constexpr const char16_t *words2[] = {u"none", u"hidden", u"dotted", u"dashed", u"solid", u"double", u"groove", u"ridge", u"inset", u"outset", u""};
constexpr const char16_t *words3[] = {u"thin", u"medium", u"thick", u""};
constexpr const char16_t *words4[] = {u"collapse", u"separate", u""};
constexpr const char16_t *words5[] = {u"box-align", u""};
constexpr const char16_t *words6[] = {u"start", u"center", u"end", u"baseline", u"stretch", u""};
constexpr const char16_t *words7[] = {u"box-direction", u""};
constexpr const char16_t *words8[] = {u"normal", u"reverse", u""};
constexpr const char16_t *words9[] = {u"box-flex", u""};
constexpr const char16_t *words10[] = {u"-webkit-box-flex", u"-moz-box-flex", u"-webkit-flex", u"flex", u""};
constexpr const char16_t *words11[] = {u"box-flex-group", u""};
constexpr const char16_t *words12[] = {u"box-lines", u""};
constexpr const char16_t *words13[] = {u"multiple", u"single", u""};
constexpr const char16_t *words14[] = {u"box-ordinal-group", u""};
constexpr const char16_t *words15[] = {u"-webkit-box-ordinal-group", u"-moz-box-ordinal-group", u"-webkit-order", u"order", u""};
constexpr const char16_t *words16[] = {u"box-orient", u""};
constexpr const char16_t *words17[] = {u"horizontal", u"vertical", u"inline-axis", u"block-axis", u""};
constexpr const char16_t *words18[] = {u"box-pack", u""};
constexpr const char16_t *words19[] = {u"start", u"center", u"end", u"justify", u""};
constexpr const char16_t *words20[] = {u"-webkit-box-reflect", u""};
constexpr const char16_t *words21[] = {u"auto", u"dynamic", u"static", u""};
constexpr const char16_t *words22[] = {u"auto", u""};
constexpr const char16_t *words23[] = {u"auto", u"sRGB", u"linearRGB", u""};
constexpr const char16_t *words24[] = {u"auto", u"optimizeSpeed", u"optimizeQuality", u""};
constexpr const char16_t *words25[] = {u"always", u"auto", u"avoid", u""};
constexpr const char16_t *words26[] = {u"auto", u"use-script", u"no-change", u"reset-size", u"ideographic", u"alphabetic", u"hanging", u"mathematical", u"central", u"middle", u"text-after-edge", u"text-before-edge", u"text-bottom", u"text-top", u""};
constexpr const char16_t *words27[] = {u"below", u"level", u"above", u"higher", u"lower", u""};
constexpr const char16_t *words28[] = {u"show", u"hide", u""};
constexpr const char16_t *words29[] = {u"nonzero", u"evenodd", u""};
constexpr const char16_t *words30[] = {u"border-box", u"content-box", u"margin-box", u"padding-box", u""};
constexpr const char16_t *words31[] = {u"auto", u"never", u"always", u"xx-small", u"x-small", u"small", u"medium", u"large", u"x-large", u"xx-large", u"xxx-large", u""};
constexpr const char16_t *words32[] = {u"auto", u"none", u"antialiased", u"subpixel-antialiased", u""};
constexpr const char16_t *words33[] = {u"auto", u"none", u""};
constexpr const char16_t *words34[] = {u"0", u"1", u""};
constexpr const char16_t *words35[] = {u"auto", u"none", u"preserve-parent-color", u""};
constexpr const char16_t *words36[] = {u"auto", u"0deg", u"0", u"90deg", u"90", u""};
constexpr const char16_t *words37[] = {u"-ms-high-contrast-adjust", u"forced-color-adjust", u""};
constexpr const char16_t *words38[] = {u"both", u"none", u"line", u"char", u""};
constexpr const char16_t *words39[] = {u"loose", u"strict", u"fixed", u""};
constexpr const char16_t *words40[] = {u"collapse", u"discard", u"separate", u""};
constexpr const char16_t *words41[] = {u"mask-border-outset", u"-webkit-mask-box-image-outset", u""};
constexpr const char16_t *words42[] = {u"mask-border-repeat", u"-webkit-mask-box-image-repeat", u""};
constexpr const char16_t *words43[] = {u"mask-border-slice", u"-webkit-mask-box-image-slice", u""};
constexpr const char16_t *words44[] = {u"mask-border-source", u"-webkit-mask-box-image-source", u""};
constexpr const char16_t *words45[] = {u"mask-border-width", u"-webkit-mask-box-image-width", u""};
constexpr const char16_t *words46[] = {u"repeat", u"no-repeat", u"space", u"round", u""};
constexpr const char16_t *words47[] = {u"normal", u"compact", u""};
constexpr const char16_t *words48[] = {u"inline", u"block", u"horizontal", u"vertical", u""};
constexpr const char16_t *words49[] = {u"auto", u"grayscale", u""};
constexpr const char16_t *words50[] = {u"auto", u"touch", u""};
constexpr const char16_t *words51[] = {u"auto", u"always", u"avoid", u"left", u"right", u"recto", u"verso", u""};
constexpr const char16_t *words52[] = {u"auto", u"avoid", u""};
constexpr const char16_t *words53[] = {u"auto", u"smooth", u""};
constexpr const char16_t *words54[] = {u"normal", u"always", u""};
constexpr const char16_t *words55[] = {u"none", u"mandatory", u"proximity", u""};
constexpr const char16_t *words56[] = {u"auto", u"optimizeSpeed", u"crispEdges", u"geometricPrecision", u""};
constexpr const char16_t *words57[] = {u"once", u"always", u""};
constexpr const char16_t *words58[] = {u"digits", u"continuous", u""};
constexpr const char16_t *words59[] = {u"code", u"none", u""};
constexpr const char16_t *words60[] = {u"x-slow", u"slow", u"medium", u"fast", u"x-fast", u"faster", u"slower", u""};
constexpr const char16_t *words61[] = {u"ignore", u"stretch-to-fit", u""};
constexpr const char16_t *words62[] = {u"butt", u"round", u"square", u""};
constexpr const char16_t *words63[] = {u"miter", u"miter-clip", u"round", u"bevel", u"arcs", u""};
constexpr const char16_t *words64[] = {u"auto", u"fixed", u""};
constexpr const char16_t *words65[] = {u"start", u"middle", u"end", u""};
constexpr const char16_t *words66[] = {u"content-box", u"border-box", u"fill-box", u"stroke-box", u"view-box", u""};
constexpr const char16_t *words67[] = {u"ignore", u"normal", u"select-after", u"select-before", u"select-menu", u"select-same", u"select-all", u"none", u""};
constexpr const char16_t *words68[] = {u"auto", u"none", u"enabled", u"disabled", u""};
constexpr const char16_t *words69[] = {u"visible", u"hidden", u"collapse", u""};
constexpr const char16_t *words70[] = {u"silent", u"x-soft", u"soft", u"medium", u"loud", u"x-loud", u""};
constexpr const char16_t *words71[] = {u"drag", u"no-drag", u""};
constexpr const char16_t text0[] = u"Animation properties were never prefixed in any release version of IE or Edge.";
constexpr const char16_t text1[] = u"Today, it is recommended that only the non-prefixed version of this property be used (vendor prefixes are not necessary).";
constexpr const char16_t text2[] = u"This property has been unprefixed since Firefox (Gecko) 16.";
constexpr const char16_t text3[] = u"This property has been unprefixed since Firefox (Gecko) 15.";
constexpr const char16_t text4[] = u"This property is from an obsolete 2009 flexbox syntax which has been replaced by a new standard.";
constexpr const char16_t text5[] = u"This property is from an obsolete 2009 flexbox syntax, and has been replaced by \"flex-direction\" in a new standard.";
constexpr const char16_t text6[] = u"This is a property from an obsolete 2009 flexbox syntax which has been replaced by a new standard.";
constexpr const char16_t text7[] = u"This non-standard property should not be used on production sites. The standard way to do reflection is to use the CSS element() function.";
constexpr const char16_t text8[] = u"If possible, use the newer \"clip-path\" property instead (although user agents must still support the \"clip\" property).";
constexpr const char16_t text9[] = u"Only IE10 (which supports the obsolete 2012 flexbox syntax) supports this property. This property should be removed unless you need IE10 support (which is buggy) of the old 2012 flexbox syntax. IE11 supports the new syntax without prefixes (although it is buggy too).";
constexpr const char16_t text10[] = u"Use a proper \"alt\" attribute instead.";
constexpr const char16_t text11[] = u"Transition properties were never prefixed in any release version of IE or Edge.";
constexpr const char16_t text12[] = u"This property has been replaced by the \"contenteditable\" attribute.";

} // namespace

const Step steps[] = {
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 0, 0, 0x0, 0, 2013112101, 0, 0x11, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2021042102, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::flexboxNotes, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::checkAllProperty},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2018092500, 0, 0x41, 0x6, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x100, 0, 2024041700, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102226, 0, 0x0, 0x0, nullptr, text0, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102213, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::animationNote, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2022061401, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2018092501, 0, 0x41, 0x6, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x100, 0, 2024041701, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102227, 0, 0x0, 0x0, nullptr, text0, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102214, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2018092502, 0, 0x41, 0x6, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x100, 0, 2024041702, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102228, 0, 0x0, 0x0, nullptr, text0, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102215, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2018092503, 0, 0x41, 0x6, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x100, 0, 2024041703, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102229, 0, 0x0, 0x0, nullptr, text0, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102216, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2018092504, 0, 0x41, 0x6, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x100, 0, 2024041704, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102230, 0, 0x0, 0x0, nullptr, text0, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102217, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2018092505, 0, 0x41, 0x6, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x100, 0, 2024041705, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102231, 0, 0x0, 0x0, nullptr, text0, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102218, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::animationNote, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2018092506, 0, 0x41, 0x6, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x100, 0, 2024041800, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102232, 0, 0x0, 0x0, nullptr, text0, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102219, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2018092507, 0, 0x41, 0x6, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x100, 0, 2024041706, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102233, 0, 0x0, 0x0, nullptr, text0, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102220, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 1, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 1, 0x0, 0, 2022071602, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2018092508, 0, 0x41, 0x6, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x100, 0, 2024041802, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102234, 0, 0x0, 0x0, nullptr, text0, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102221, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2017101803, 0, 0x49, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 2, 0, 0x0, 0, 2017101803, 0, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051009, 0, 0x49, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 2, 0, 0xffe, 0, 2026012800, 0, 0x0, 0x0, nullptr, text1, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051106, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2021011701, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, -1, -1, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020092103, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 0, 1, 0x0, 0, 2020092101, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 2, 0, 0xffe, 0, 2024041900, 0, 0x0, 0x0, nullptr, text1, Routine::none},
    {Op::prefixed, 1, 0, 0x10, 0, 2017102307, 0, 0x0, 0x0, nullptr, text2, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::addBackgroundImageNotes},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::noteBackgroundColorNone},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words0, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051712, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2017102326, 0, 0x0, 0x0, nullptr, text1, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::checkBackgroundRepeatXY},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2017102327, 0, 0x0, 0x0, nullptr, text1, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, 1020715170, 2020110405, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x10, 0x1, words1, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016072800, 0, 0x8, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112104, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::checkSizeProperty},
    {Op::experimental, 1, 0, 0x0, 0, -1, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051602, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051606, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::suggest, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words2, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051607, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1001, 0x20001, words3, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051608, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051609, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051603, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::suggest, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words2, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051610, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1001, 0x20001, words3, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051611, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020012202, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020012003, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::experimental, 1, 0, 0x0, 0, -1, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::experimental, 1, 0, 0x0, 0, -1, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::suggest, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020012101, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::suggest, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2017102321, 0, 0x0, 0x0, nullptr, text1, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2017102322, 0, 0x0, 0x0, nullptr, text1, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words4, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051612, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051604, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::suggest, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words2, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051613, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1001, 0x20001, words3, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051614, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018111202, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1001, 0x1000001, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051007, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1001, 0x1000001, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051008, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102318, 0, 0x0, 0x0, nullptr, text3, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020012204, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020012004, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020012103, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2017102320, 0, 0x0, 0x0, nullptr, text1, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051615, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051605, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::suggest, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words2, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051616, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1001, 0x20001, words3, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051617, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2017102323, 0, 0x0, 0x0, nullptr, text1, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2017102324, 0, 0x0, 0x0, nullptr, text1, Routine::none},
    {Op::warning, 0, 0, 0x0, 0, 2015070706, 2015070705, 0x34, 0x0, words5, text4, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x0, 0x1, words6, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016110411, 0, 0x4c, 0x0, nullptr, nullptr, Routine::none},
    {Op::warning, 0, 0, 0x0, 0, 2015070704, 2015070703, 0x34, 0x0, words7, text5, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words8, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016110412, 0, 0x4c, 0x0, nullptr, nullptr, Routine::none},
    {Op::warning, 0, 0, 0x0, 0, 2016110402, 2016110401, 0x34, 0x0, words9, text6, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1004, 0x20001, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050601, 0, 0x4c, 0x0, nullptr, nullptr, Routine::none},
    {Op::equivalents, 0, 0, 0x0, 0, 2018092001, 0, 0x6, 0x0, words10, nullptr, Routine::none},
    {Op::warning, 0, 0, 0x0, 0, 2016110404, 2016110403, 0x34, 0x0, words11, text6, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x41000, 0x9000005, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051800, 0, 0x44, 0x0, nullptr, nullptr, Routine::none},
    {Op::warning, 0, 0, 0x0, 0, 2016110406, 2016110405, 0x34, 0x0, words12, text6, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words13, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051002, 0, 0x44, 0x0, nullptr, nullptr, Routine::none},
    {Op::warning, 0, 0, 0x0, 0, 2016110409, 2016110408, 0x34, 0x0, words14, text6, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016110410, 0, 0x4c, 0x0, nullptr, nullptr, Routine::none},
    {Op::equivalents, 0, 0, 0x0, 0, 2016110701, 0, 0x0, 0x0, words15, nullptr, Routine::none},
    {Op::warning, 0, 0, 0x0, 0, 2015070702, 2015070701, 0x34, 0x0, words16, text6, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words17, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016110413, 0, 0x4c, 0x0, nullptr, nullptr, Routine::none},
    {Op::warning, 0, 0, 0x0, 0, 2015070609, 2015070700, 0x34, 0x0, words18, text6, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x0, 0x1, words19, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016110407, 0, 0x4c, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 0, 0, 0x0, 0, 2017012700, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2020091500, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050605, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::warning, 0, 0, 0x0, 0, 2016050606, 2016050607, 0x32, 0x0, words20, text7, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2025122500, 0, 0x0, 0x0, nullptr, text1, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x100, 0, 2022121000, 0, 0x0, 0x0, nullptr, text1, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2022121001, 0, 0x0, 0x0, nullptr, text1, Routine::none},
    {Op::prefixed, 0, 0, 0xeee, 0, 2022121002, 0, 0x0, 0x0, nullptr, text1, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words21, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2025092400, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1008, 0x1, words22, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2017020103, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::suggest, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::deprecated, 0, 0, 0x0, 0, 2016051910, 2016051911, 0xe, 0x0, nullptr, text8, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::experimental, 1, 0, 0x0, 0, 2016051900, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::experimental, 1, 0, 0x0, 0, 2016051901, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2023032000, 2023032001, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words23, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words24, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2021042007, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2024102804, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2024102805, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words25, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050914, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words25, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050915, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words25, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050916, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, -1, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2024102902, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020051200, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2023032007, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2023032004, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2023032005, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020081200, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112105, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112106, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112107, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112108, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112109, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112110, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112111, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112112, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2024102901, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x7, 0x1, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::checkDisplay},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words26, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 1, 0x0, 0, 2025100100, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, -1, -1, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1020, 0x1, words27, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words28, nullptr, Routine::none},
    {Op::deprecated, 0, 0, 0x0, 0, 2023010901, 2023100902, 0x28, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2025012804, 0, 0x12, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words29, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2024060600, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::flexboxNotes, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::equivalents, 1, 0, 0x0, 0, 2018092001, 0, 0x6, 0x0, words10, nullptr, Routine::none},
    {Op::prefixed, 2, 0, 0x20, 0, 2017102335, 0, 0x0, 0x0, nullptr, text9, Routine::none},
    {Op::prefixed, 2, 0, 0xfde, 0, 2024042302, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2017102330, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102330, 0, 0x0, 0x0, nullptr, text9, Routine::none},
    {Op::flexboxNotes, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2024042308, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::flexboxNotes, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102329, 0, 0x0, 0x0, nullptr, text9, Routine::none},
    {Op::prefixed, 0, 0, 0xfde, 0, 2024042303, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::flexboxNotes, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2016110700, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 2, 0, 0xffe, 0, 2024042307, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::flexboxNotes, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2024042306, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2017102345, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102346, 0, 0x0, 0x0, nullptr, text9, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2017102347, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102348, 0, 0x0, 0x0, nullptr, text9, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2017102339, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102340, 0, 0x0, 0x0, nullptr, text9, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2014091502, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::equivalents, 0, 0, 0x0, 0, 2016110701, 0, 0x0, 0x0, words15, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102336, 0, 0x0, 0x0, nullptr, text9, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2017102332, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102333, 0, 0x0, 0x0, nullptr, text9, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2017102341, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102342, 0, 0x0, 0x0, nullptr, text9, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2017102343, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102344, 0, 0x0, 0x0, nullptr, text9, Routine::none},
    {Op::flexboxNotes, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2024042305, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::flexboxNotes, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102334, 0, 0x0, 0x0, nullptr, text9, Routine::none},
    {Op::prefixed, 0, 0, 0xfde, 0, 2024042304, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::checkFloat},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words30, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018111626, 0, 0x8, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, 2018111627, 2018111628, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1004, 0x40001, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013121204, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013121205, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::checkFontFeatureSettings},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2020070809, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2018090504, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2022060102, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2014091800, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016052001, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1001, 0x1000001, words31, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 0, 0, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words32, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016020300, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 0, 0, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 304, 2025051500, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2014091802, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words33, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2024042309, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words33, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2022053100, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words33, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2022053102, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words33, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2022053101, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020070803, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020070802, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020070804, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2023032800, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020070805, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::checkFontVariationSettings},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::addFontWeightNotes},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2024060500, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2024060501, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words34, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018111606, 0, 0x8, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, 2018111607, 2018111608, 0x2, 0x0, nullptr, text10, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words35, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2022060100, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1024, 0x1, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2016122803, 2016122804, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words36, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2016122801, 2016122802, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112611, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, -1, -1, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112612, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112613, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112615, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112616, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112617, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2017101806, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::checkHeightProperty},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112605, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::equivalents, 0, 0, 0x0, 0, 2021052700, 0, 0x0, 0x0, words37, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2025111700, -1, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x0, 0x1, words1, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051200, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2022060802, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2023031600, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112601, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112602, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2018111702, 0, 0x59, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2023031013, 2023031014, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2023032701, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2023032702, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2017102005, 2017102005, 0x5, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2021082103, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 0, 0, 0x0, 0, 2021082104, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2021082102, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words33, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2023022800, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2024121900, 2024121901, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2025100207, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2025020100, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2013112502, 2013122604, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112503, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, -1, -1, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, 2020093003, 2020093004, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, -1, -1, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2017032107, 0, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, -1, -1, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1003, 0x1, words33, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2017032105, 0, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1003, 0x1, words22, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2017032106, 0, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2017032103, 2017032104, 0x3, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, -1, -1, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1003, 0x1, words33, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2017032108, 0, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, -1, -1, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words38, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2017032109, 0, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, -1, -1, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words39, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2017032110, 0, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016052002, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2022042002, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050913, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2025011501, 0, 0x8, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2020070806, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016052000, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::checkHeightProperty},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051708, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::checkSizeProperty},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051709, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2024102803, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2024102806, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2024102800, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2024102810, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2024102801, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2024102809, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050901, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words40, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050910, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050902, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words40, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050912, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1003, 0x1, words22, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words40, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050906, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050908, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1003, 0x1, words22, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050903, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1003, 0x1, words22, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050904, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words40, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050905, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2020072701, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2007100800, 2020110407, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1001, 0x1, words22, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, -1, -1, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 0, 0, 0x0, 0, 2018041800, 0, 0x41, 0x1, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::equivalents, 0, 0, 0x0, 0, 2024040401, 0, 0x1, 0x0, words41, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 444, 2018111604, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::equivalents, 0, 0, 0x0, 0, 2024040402, 0, 0x1, 0x0, words42, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 445, 2018111603, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::equivalents, 0, 0, 0x0, 0, 2024040404, 0, 0x1, 0x0, words43, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 446, 2018111602, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::equivalents, 0, 0, 0x0, 0, 2024040403, 0, 0x1, 0x0, words44, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 447, 2018111601, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::equivalents, 0, 0, 0x0, 0, 2024040405, 0, 0x1, 0x0, words45, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 448, 2018111600, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018111605, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051806, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018111800, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051913, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 0, 0, 0x0, 0, 2023031603, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051201, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051207, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 0, 0, 0x0, 0, 2023031601, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words46, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051600, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words46, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051601, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 0, 0, 0x0, 0, 2024040400, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2017102401, 2017102402, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2024102900, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2021082200, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018111203, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2022061701, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2024041000, 2024041001, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words47, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2022051102, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words47, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2021082200, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::checkMaxHeight},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051701, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051703, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::checkMaxWidth},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051705, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051707, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2018111307, 2018111308, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x3, 0x1, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2018111304, 2018111305, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2018111309, 2018111310, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2018111311, 2018111312, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2024102501, 0, 0x44, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2024102807, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2026032001, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020050705, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020050603, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x3, 0x1, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2022101800, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020050607, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020050605, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020050703, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2017102319, 0, 0x0, 0x0, nullptr, text1, Routine::none},
    {Op::flexboxNotes, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::equivalents, 1, 0, 0x0, 0, 2016110701, 0, 0x0, 0x0, words15, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words48, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018112205, 0, 0x8, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, 2018112206, 2018112207, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x41000, 0x9000005, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words49, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016020301, 0, 0x8, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 0, 0, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 0, 0, 0x10, 0, 2013112231, 0, 0x9, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2024042404, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 0, 0, 0x10, 0, 2013112232, 0, 0x9, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2024042400, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 0, 0, 0x10, 0, 2013112233, 0, 0x9, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2024042401, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 0, 0, 0x10, 0, 2013112234, 0, 0x9, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2024042402, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 0, 0, 0x10, 0, 2013112235, 0, 0x9, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2024042403, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018111609, 0, 0x8, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x10, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::noteMozOutlineRadius},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018111610, 0, 0x8, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018111611, 0, 0x8, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018111612, 0, 0x8, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018111613, 0, 0x8, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2023032700, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2021082201, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words50, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2017020102, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020072802, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1003, 0x1000001, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051005, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1003, 0x1000001, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051004, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1003, 0x1000001, nullptr, nullptr, Routine::none},
    {Op::experimental, 1, 0, 0x0, 0, -1, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1003, 0x1000001, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1003, 0x1000001, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2016050202, 0, 0x48, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050203, 0, 0x48, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1003, 0x1000001, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2016050200, 0, 0x48, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050201, 0, 0x48, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2022101301, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words51, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words52, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words33, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, 2018111315, 2018111316, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102308, 0, 0x0, 0x0, nullptr, text2, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102309, 0, 0x0, 0x0, nullptr, text2, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x3, 0x1, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051104, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x3, 0x1, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051105, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::checkPointerEvents},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2024121902, 2024121903, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050500, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 0, 0, 0x0, 0, 2018061202, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2013111902, 2013111903, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013111901, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x7, 0x1, words22, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, -1, -1, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1004, 0x1, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020042003, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051103, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2017101910, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2017101911, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020042001, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::addIeScrollbarNote},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x8, 0x1, nullptr, nullptr, Routine::none},
    {Op::suggest, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::addScrollbarColorNote},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 1, 0x0, 0, 2018110501, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2021090200, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::checkFlag4, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 1, 0x0, 0, 2018110500, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words53, nullptr, Routine::none},
    {Op::checkFlag4, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112118, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2025020500, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112119, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::checkFlag4, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112120, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::checkFlag4, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112121, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::checkFlag4, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112122, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::checkFlag4, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112123, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020010504, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, -650, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 650, 2021021201, 2021021202, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2025062604, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020010510, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020010401, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::checkFlag4, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112124, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020010501, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2017102001, 2017102002, 0x5, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2017102003, 2017102004, 0x5, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112125, 0, 0x50, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2020041300, 2020041301, 0x5, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112126, 0, 0x50, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, 2020041302, 2020041303, 0x5, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words54, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020010500, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::checkFlag4, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112127, 0, 0x51, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2020041700, 0, 0x11, 0x6, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words55, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, 2018111313, 2018111314, 0x3, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112128, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112129, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2025092300, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112130, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::addShapeSupportNote},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2020050601, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2023011006, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words56, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2023040401, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, -1, -1, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words57, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, -1, -1, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words58, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, -1, -1, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words59, nullptr, Routine::none},
    {Op::obsolete, 0, 0, 0x0, 0, -1, -1, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1004, 0x1, words60, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words61, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018111623, 0, 0x8, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, 2018111624, 2018111625, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2022111105, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words62, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words63, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1004, 0x20001, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1007, 0x20001, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words64, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2014092403, 0, 0x9, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050600, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::suggest, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2012021007, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words65, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, 1020715178, 2020110404, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112141, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2014092404, 0, 0x49, 0x6, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2025122306, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2014092405, 0, 0x49, 0x6, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words1, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051006, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2019122702, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2014092406, 0, 0x49, 0x6, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020051502, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051802, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051801, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051803, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051804, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050604, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::suggest, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2017101912, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1002, 0x1, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, 1020715179, 2020110403, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1002, 0x1, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051805, 0, 0x41, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2022083000, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050502, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2025021100, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050505, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 1, 0, 0x0, 0, 2020091400, 2020091401, 0x4, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050503, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 1, 0, 0x0, 0, 2020091402, 2020091403, 0x4, 0x0, nullptr, nullptr, Routine::none},
    {Op::suggest, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1001, 0x1000001, words3, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050504, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 1, 0, 0x0, 0, 2020091404, 2020091405, 0x4, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2021031610, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2023121800, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2023121803, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2023121805, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2024102802, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2024102808, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2023072103, 0, 0x6, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::alts, 0, 0, 0x20, 0, 2014040303, 0, 0x11, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018112200, 0, 0x11, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2016101802, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2022121006, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050501, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2014040301, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 2, 0, 0xffe, 0, 2024110800, 0, 0x0, 0x0, nullptr, text1, Routine::none},
    {Op::prefixed, 1, 0, 0x10, 0, 2017102310, 0, 0x0, 0x0, nullptr, text2, Routine::none},
    {Op::alts, 1, 0, 0x0, 0, 2018061101, 0, 0x41, 0x6, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words66, nullptr, Routine::none},
    {Op::experimental, 1, 0, 0x0, 0, 2016101800, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102311, 0, 0x0, 0x0, nullptr, text2, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x3, 0x1, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051100, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x3, 0x1, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051101, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x3, 0x1, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051102, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102312, 0, 0x0, 0x0, nullptr, text2, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::animationNote, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102300, 0, 0x0, 0x0, nullptr, text11, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102313, 0, 0x0, 0x0, nullptr, text2, Routine::none},
    {Op::prefixed, 0, 0, 0xfce, 0, 2025122501, 0, 0x0, 0x0, nullptr, text1, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2024010401, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102301, 0, 0x0, 0x0, nullptr, text11, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102314, 0, 0x0, 0x0, nullptr, text2, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102302, 0, 0x0, 0x0, nullptr, text11, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102315, 0, 0x0, 0x0, nullptr, text2, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::animationNote, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102303, 0, 0x0, 0x0, nullptr, text11, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102316, 0, 0x0, 0x0, nullptr, text2, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018111204, 0, 0x40, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0x20, 0, 2017102304, 0, 0x0, 0x0, nullptr, text11, Routine::none},
    {Op::prefixed, 0, 0, 0x10, 0, 2017102317, 0, 0x0, 0x0, nullptr, text2, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2020042005, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2020072900, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016050900, 0, 0x44, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words67, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051001, 0, 0x8, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, 2018111629, 2018111630, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words68, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018112202, 0, 0x8, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, 2018112203, 2018112204, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2016051000, 0, 0x4c, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, 2018111700, 2018111701, 0x2, 0x0, nullptr, text12, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 1, 0x0, 0, 2025020400, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 1, 0x0, 0, 2023043000, 0, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words69, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::addHiddenContentNotes},
    {Op::obsolete, 0, 0, 0x0, 0, -1, -1, 0x1, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1006, 0x1, words70, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 1, 0, 0x0, 0, 2023030803, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::routine, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::checkSizeProperty},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x1000, 0x1, words71, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018111501, 0, 0x8, 0x0, nullptr, nullptr, Routine::none},
    {Op::nonStandard, 0, 0, 0x0, 0, 2018111502, 2018111503, 0x2, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2024050600, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2013112202, 0, 0x10, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::support, 0, 0, 0x0, 0, 2024050601, 0, 0xc, 0x0, nullptr, nullptr, Routine::none},
    {Op::check, 0, 0, 0x0, 0, 0, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::noEffect, 0, 0, 0x0, 0, 2018112106, 0, 0x51, 0x0, nullptr, nullptr, Routine::none},
    {Op::prefixed, 0, 0, 0xffe, 0, 2024050302, 0, 0x0, 0x0, nullptr, nullptr, Routine::none},
    {Op::typed, 0, 0, 0x0, 0, 0, 0, 0x41000, 0x1, words22, nullptr, Routine::none},
};
const size_t stepCount = sizeof(steps) / sizeof(steps[0]);

const Row rows[812] = {
    {RowKind::steps, 0, 2, 1}, // 1 accelerator
    {RowKind::steps, 2, 2, 2}, // 2 accent-color
    {RowKind::noCase, 0, 0, 0}, // 3 additive-symbols
    {RowKind::steps, 4, 2, 4}, // 4 align-content
    {RowKind::steps, 4, 2, 5}, // 5 align-items
    {RowKind::steps, 6, 1, 6}, // 6 alignment-baseline
    {RowKind::steps, 4, 2, 7}, // 7 align-self
    {RowKind::steps, 7, 1, 8}, // 8 all
    {RowKind::steps, 8, 2, 9}, // 9 anchor-name
    {RowKind::steps, 8, 2, 10}, // 10 anchor-scope
    {RowKind::steps, 10, 6, 11}, // 11 animation
    {RowKind::steps, 16, 2, 12}, // 12 animation-composition
    {RowKind::steps, 18, 5, 13}, // 13 animation-delay
    {RowKind::steps, 23, 5, 14}, // 14 animation-direction
    {RowKind::steps, 28, 5, 15}, // 15 animation-duration
    {RowKind::steps, 33, 5, 16}, // 16 animation-fill-mode
    {RowKind::steps, 38, 5, 17}, // 17 animation-iteration-count
    {RowKind::steps, 43, 6, 18}, // 18 animation-name
    {RowKind::steps, 49, 5, 19}, // 19 animation-play-state
    {RowKind::steps, 54, 2, 20}, // 20 animation-range
    {RowKind::steps, 54, 2, 21}, // 21 animation-range-end
    {RowKind::steps, 54, 2, 22}, // 22 animation-range-start
    {RowKind::steps, 56, 2, 23}, // 23 animation-timeline
    {RowKind::steps, 58, 5, 24}, // 24 animation-timing-function
    {RowKind::steps, 63, 5, 25}, // 25 appearance
    {RowKind::steps, 68, 2, 26}, // 26 app-region
    {RowKind::noCase, 0, 0, 0}, // 27 ascent-override
    {RowKind::steps, 70, 2, 28}, // 28 aspect-ratio
    {RowKind::steps, 72, 1, 29}, // 29 azimuth
    {RowKind::steps, 73, 3, 30}, // 30 backdrop-filter
    {RowKind::steps, 76, 3, 31}, // 31 backface-visibility
    {RowKind::steps, 79, 2, 32}, // 32 background
    {RowKind::steps, 6, 1, 33}, // 33 background-attachment
    {RowKind::steps, 6, 1, 34}, // 34 background-blend-mode
    {RowKind::steps, 6, 1, 35}, // 35 background-clip
    {RowKind::steps, 81, 2, 165}, // 36 background-color
    {RowKind::steps, 83, 2, 37}, // 37 background-composite
    {RowKind::steps, 79, 2, 38}, // 38 background-image
    {RowKind::steps, 85, 2, 39}, // 39 background-origin
    {RowKind::steps, 6, 1, 40}, // 40 background-position
    {RowKind::steps, 6, 1, 41}, // 41 background-position-x
    {RowKind::steps, 6, 1, 42}, // 42 background-position-y
    {RowKind::steps, 6, 1, 43}, // 43 background-repeat
    {RowKind::steps, 87, 1, 44}, // 44 background-repeat-x
    {RowKind::steps, 87, 1, 45}, // 45 background-repeat-y
    {RowKind::steps, 88, 2, 46}, // 46 background-size
    {RowKind::steps, 6, 1, 47}, // 47 baseline-shift
    {RowKind::steps, 8, 2, 48}, // 48 baseline-source
    {RowKind::noCase, 0, 0, 0}, // 49 base-palette
    {RowKind::steps, 90, 1, 50}, // 50 behavior
    {RowKind::steps, 91, 2, 51}, // 51 binding
    {RowKind::noCase, 0, 0, 0}, // 52 bleed
    {RowKind::noCase, 0, 0, 0}, // 53 (none)
    {RowKind::steps, 93, 2, 54}, // 54 block-progression
    {RowKind::steps, 95, 2, 55}, // 55 block-size
    {RowKind::steps, 6, 1, 56}, // 56 bookmark-level
    {RowKind::empty, 0, 0, 0}, // 57 bookmark-label
    {RowKind::steps, 6, 1, 58}, // 58 bookmark-state
    {RowKind::steps, 6, 1, 59}, // 59 border
    {RowKind::steps, 97, 2, 132}, // 60 border-after
    {RowKind::steps, 99, 3, 61}, // 61 border-after-color
    {RowKind::steps, 102, 2, 62}, // 62 border-after-style
    {RowKind::steps, 104, 2, 63}, // 63 border-after-width
    {RowKind::steps, 106, 2, 132}, // 64 border-before
    {RowKind::steps, 108, 3, 61}, // 65 border-before-color
    {RowKind::steps, 111, 2, 66}, // 66 border-before-style
    {RowKind::steps, 113, 2, 67}, // 67 border-before-width
    {RowKind::steps, 115, 2, 68}, // 68 border-block
    {RowKind::steps, 117, 2, 69}, // 69 border-block-color
    {RowKind::steps, 119, 2, 68}, // 70 border-block-end
    {RowKind::steps, 121, 3, 61}, // 71 border-block-end-color
    {RowKind::steps, 119, 2, 76}, // 72 border-block-end-style
    {RowKind::steps, 119, 2, 77}, // 73 border-block-end-width
    {RowKind::steps, 119, 2, 68}, // 74 border-block-start
    {RowKind::steps, 121, 3, 61}, // 75 border-block-start-color
    {RowKind::steps, 119, 2, 76}, // 76 border-block-start-style
    {RowKind::steps, 119, 2, 77}, // 77 border-block-start-width
    {RowKind::steps, 124, 2, 78}, // 78 border-block-style
    {RowKind::steps, 126, 2, 79}, // 79 border-block-width
    {RowKind::steps, 6, 1, 132}, // 80 border-bottom
    {RowKind::steps, 128, 2, 61}, // 81 border-bottom-color
    {RowKind::steps, 130, 2, 134}, // 82 border-bottom-left-radius
    {RowKind::steps, 132, 2, 134}, // 83 border-bottom-right-radius
    {RowKind::steps, 6, 1, 136}, // 84 border-bottom-style
    {RowKind::steps, 6, 1, 137}, // 85 border-bottom-width
    {RowKind::steps, 134, 1, 86}, // 86 border-collapse
    {RowKind::steps, 6, 1, 87}, // 87 border-color
    {RowKind::steps, 135, 2, 132}, // 88 border-end
    {RowKind::steps, 137, 3, 61}, // 89 border-end-color
    {RowKind::steps, 126, 2, 134}, // 90 border-end-end-radius
    {RowKind::steps, 126, 2, 134}, // 91 border-end-start-radius
    {RowKind::steps, 140, 2, 92}, // 92 border-end-style
    {RowKind::steps, 142, 2, 93}, // 93 border-end-width
    {RowKind::steps, 144, 1, 94}, // 94 border-fit
    {RowKind::steps, 145, 2, 95}, // 95 border-horizontal-spacing
    {RowKind::steps, 147, 2, 96}, // 96 border-vertical-spacing
    {RowKind::steps, 149, 2, 97}, // 97 border-image
    {RowKind::steps, 6, 1, 98}, // 98 border-image-outset
    {RowKind::steps, 6, 1, 99}, // 99 border-image-repeat
    {RowKind::steps, 6, 1, 100}, // 100 border-image-slice
    {RowKind::steps, 6, 1, 101}, // 101 border-image-source
    {RowKind::steps, 6, 1, 102}, // 102 border-image-width
    {RowKind::steps, 151, 2, 68}, // 103 border-inline
    {RowKind::steps, 153, 2, 69}, // 104 border-inline-color
    {RowKind::steps, 119, 2, 68}, // 105 border-inline-end
    {RowKind::steps, 121, 3, 61}, // 106 border-inline-end-color
    {RowKind::steps, 119, 2, 76}, // 107 border-inline-end-style
    {RowKind::steps, 119, 2, 77}, // 108 border-inline-end-width
    {RowKind::steps, 119, 2, 68}, // 109 border-inline-start
    {RowKind::steps, 121, 3, 61}, // 110 border-inline-start-color
    {RowKind::steps, 119, 2, 76}, // 111 border-inline-start-style
    {RowKind::steps, 119, 2, 77}, // 112 border-inline-start-width
    {RowKind::steps, 155, 2, 78}, // 113 border-inline-style
    {RowKind::steps, 126, 2, 79}, // 114 border-inline-width
    {RowKind::steps, 6, 1, 132}, // 115 border-left
    {RowKind::steps, 128, 2, 61}, // 116 border-left-color
    {RowKind::steps, 6, 1, 136}, // 117 border-left-style
    {RowKind::steps, 6, 1, 137}, // 118 border-left-width
    {RowKind::steps, 157, 2, 119}, // 119 border-radius
    {RowKind::steps, 6, 1, 132}, // 120 border-right
    {RowKind::steps, 128, 2, 61}, // 121 border-right-color
    {RowKind::steps, 6, 1, 136}, // 122 border-right-style
    {RowKind::steps, 6, 1, 137}, // 123 border-right-width
    {RowKind::steps, 6, 1, 124}, // 124 border-spacing
    {RowKind::steps, 159, 2, 132}, // 125 border-start
    {RowKind::steps, 161, 3, 61}, // 126 border-start-color
    {RowKind::steps, 126, 2, 134}, // 127 border-start-end-radius
    {RowKind::steps, 126, 2, 134}, // 128 border-start-start-radius
    {RowKind::steps, 164, 2, 129}, // 129 border-start-style
    {RowKind::steps, 166, 2, 130}, // 130 border-start-width
    {RowKind::steps, 6, 1, 131}, // 131 border-style
    {RowKind::steps, 6, 1, 132}, // 132 border-top
    {RowKind::steps, 128, 2, 61}, // 133 border-top-color
    {RowKind::steps, 168, 2, 134}, // 134 border-top-left-radius
    {RowKind::steps, 170, 2, 134}, // 135 border-top-right-radius
    {RowKind::steps, 6, 1, 136}, // 136 border-top-style
    {RowKind::steps, 6, 1, 137}, // 137 border-top-width
    {RowKind::steps, 6, 1, 138}, // 138 border-width
    {RowKind::steps, 6, 1, 748}, // 139 bottom
    {RowKind::steps, 172, 3, 140}, // 140 box-align
    {RowKind::steps, 175, 3, 141}, // 141 box-direction
    {RowKind::steps, 178, 4, 142}, // 142 box-flex
    {RowKind::steps, 182, 3, 143}, // 143 box-flex-group
    {RowKind::steps, 185, 3, 144}, // 144 box-lines
    {RowKind::steps, 188, 4, 502}, // 145 box-ordinal-group
    {RowKind::steps, 192, 3, 146}, // 146 box-orient
    {RowKind::steps, 195, 3, 147}, // 147 box-pack
    {RowKind::steps, 198, 3, 148}, // 148 box-decoration-break
    {RowKind::steps, 201, 3, 149}, // 149 box-reflect
    {RowKind::steps, 204, 2, 150}, // 150 box-shadow
    {RowKind::steps, 206, 4, 151}, // 151 box-sizing
    {RowKind::steps, 6, 1, 152}, // 152 break-after
    {RowKind::steps, 6, 1, 153}, // 153 break-before
    {RowKind::steps, 6, 1, 154}, // 154 break-inside
    {RowKind::steps, 210, 1, 155}, // 155 buffered-rendering
    {RowKind::steps, 6, 1, 156}, // 156 caption-side
    {RowKind::steps, 8, 2, 157}, // 157 caret
    {RowKind::steps, 211, 2, 158}, // 158 caret-animation
    {RowKind::steps, 213, 3, 159}, // 159 caret-color
    {RowKind::steps, 8, 2, 160}, // 160 caret-shape
    {RowKind::steps, 128, 2, 161}, // 161 clear
    {RowKind::steps, 216, 2, 162}, // 162 clip
    {RowKind::steps, 218, 2, 163}, // 163 clip-path
    {RowKind::steps, 220, 2, 164}, // 164 clip-rule
    {RowKind::steps, 6, 1, 165}, // 165 color
    {RowKind::steps, 222, 2, 166}, // 166 color-correction
    {RowKind::steps, 224, 1, 167}, // 167 color-interpolation
    {RowKind::steps, 224, 1, 168}, // 168 color-interpolation-filters
    {RowKind::empty, 0, 0, 0}, // 169 color-profile
    {RowKind::steps, 225, 1, 170}, // 170 color-rendering
    {RowKind::steps, 226, 2, 171}, // 171 color-scheme
    {RowKind::steps, 228, 2, 172}, // 172 column-axis
    {RowKind::steps, 230, 2, 173}, // 173 column-break-after
    {RowKind::steps, 232, 2, 174}, // 174 column-break-before
    {RowKind::steps, 234, 2, 175}, // 175 column-break-inside
    {RowKind::steps, 6, 1, 176}, // 176 column-count
    {RowKind::steps, 6, 1, 177}, // 177 column-fill
    {RowKind::steps, 6, 1, 178}, // 178 column-gap
    {RowKind::steps, 236, 2, 179}, // 179 column-height
    {RowKind::steps, 238, 2, 180}, // 180 column-progression
    {RowKind::steps, 6, 1, 181}, // 181 column-rule
    {RowKind::steps, 128, 2, 61}, // 182 column-rule-color
    {RowKind::steps, 6, 1, 136}, // 183 column-rule-style
    {RowKind::steps, 6, 1, 137}, // 184 column-rule-width
    {RowKind::steps, 6, 1, 185}, // 185 columns
    {RowKind::steps, 6, 1, 186}, // 186 column-span
    {RowKind::steps, 6, 1, 187}, // 187 column-width
    {RowKind::steps, 236, 2, 188}, // 188 column-wrap
    {RowKind::noCase, 0, 0, 0}, // 189 components
    {RowKind::steps, 240, 2, 190}, // 190 contain
    {RowKind::steps, 242, 2, 191}, // 191 container
    {RowKind::steps, 244, 2, 192}, // 192 container-name
    {RowKind::steps, 246, 2, 193}, // 193 container-type
    {RowKind::steps, 126, 2, 198}, // 194 contain-intrinsic-block-size
    {RowKind::steps, 126, 2, 198}, // 195 contain-intrinsic-height
    {RowKind::steps, 126, 2, 198}, // 196 contain-intrinsic-inline-size
    {RowKind::steps, 126, 2, 197}, // 197 contain-intrinsic-size
    {RowKind::steps, 126, 2, 198}, // 198 contain-intrinsic-width
    {RowKind::steps, 6, 1, 199}, // 199 content
    {RowKind::steps, 248, 2, 200}, // 200 content-visibility
    {RowKind::steps, 250, 2, 201}, // 201 content-zoom-chaining
    {RowKind::steps, 252, 2, 202}, // 202 content-zooming
    {RowKind::steps, 254, 2, 203}, // 203 content-zoom-limit
    {RowKind::steps, 256, 2, 204}, // 204 content-zoom-limit-max
    {RowKind::steps, 258, 2, 205}, // 205 content-zoom-limit-min
    {RowKind::steps, 260, 2, 206}, // 206 content-zoom-snap
    {RowKind::steps, 262, 2, 207}, // 207 content-zoom-snap-points
    {RowKind::steps, 264, 2, 208}, // 208 content-zoom-snap-type
    {RowKind::steps, 8, 2, 225}, // 209 corner-block-end-shape
    {RowKind::steps, 8, 2, 225}, // 210 corner-block-start-shape
    {RowKind::steps, 8, 2, 223}, // 211 corner-bottom-left-shape
    {RowKind::steps, 8, 2, 223}, // 212 corner-bottom-right-shape
    {RowKind::steps, 8, 2, 225}, // 213 corner-bottom-shape
    {RowKind::steps, 8, 2, 223}, // 214 corner-end-end-shape
    {RowKind::steps, 8, 2, 223}, // 215 corner-end-start-shape
    {RowKind::steps, 8, 2, 225}, // 216 corner-inline-end-shape
    {RowKind::steps, 8, 2, 225}, // 217 corner-inline-start-shape
    {RowKind::steps, 8, 2, 225}, // 218 corner-left-shape
    {RowKind::steps, 8, 2, 225}, // 219 corner-right-shape
    {RowKind::steps, 8, 2, 220}, // 220 corner-shape
    {RowKind::steps, 8, 2, 223}, // 221 corner-start-end-shape
    {RowKind::steps, 8, 2, 223}, // 222 corner-start-start-shape
    {RowKind::steps, 8, 2, 223}, // 223 corner-top-left-shape
    {RowKind::steps, 8, 2, 223}, // 224 corner-top-right-shape
    {RowKind::steps, 8, 2, 225}, // 225 corner-top-shape
    {RowKind::steps, 6, 1, 226}, // 226 counter-increment
    {RowKind::steps, 6, 1, 227}, // 227 counter-reset
    {RowKind::steps, 6, 1, 228}, // 228 counter-set
    {RowKind::steps, 8, 2, 229}, // 229 cue
    {RowKind::steps, 8, 2, 231}, // 230 cue-after
    {RowKind::steps, 8, 2, 231}, // 231 cue-before
    {RowKind::steps, 6, 1, 232}, // 232 cursor
    {RowKind::steps, 266, 2, 233}, // 233 cursor-visibility
    {RowKind::steps, 268, 1, 234}, // 234 cx
    {RowKind::steps, 268, 1, 235}, // 235 cy
    {RowKind::steps, 6, 1, 236}, // 236 d
    {RowKind::noCase, 0, 0, 0}, // 237 descent-override
    {RowKind::steps, 6, 1, 238}, // 238 direction
    {RowKind::steps, 269, 1, 239}, // 239 display
    {RowKind::steps, 270, 1, 240}, // 240 dominant-baseline
    {RowKind::steps, 271, 2, 241}, // 241 dynamic-range-limit
    {RowKind::steps, 273, 2, 242}, // 242 elevation
    {RowKind::steps, 275, 1, 243}, // 243 empty-cells
    {RowKind::steps, 276, 1, 244}, // 244 enable-background
    {RowKind::noCase, 0, 0, 0}, // 245 fallback
    {RowKind::steps, 277, 2, 246}, // 246 field-sizing
    {RowKind::steps, 6, 1, 247}, // 247 fill
    {RowKind::steps, 128, 2, 61}, // 248 fill-color
    {RowKind::steps, 6, 1, 249}, // 249 fill-opacity
    {RowKind::steps, 279, 1, 250}, // 250 fill-rule
    {RowKind::steps, 280, 2, 251}, // 251 filter
    {RowKind::steps, 282, 5, 252}, // 252 flex
    {RowKind::steps, 287, 2, 253}, // 253 flex-align
    {RowKind::steps, 289, 3, 254}, // 254 flex-basis
    {RowKind::steps, 292, 4, 255}, // 255 flex-direction
    {RowKind::steps, 296, 4, 256}, // 256 flex-flow
    {RowKind::steps, 300, 3, 257}, // 257 flex-grow
    {RowKind::steps, 303, 2, 258}, // 258 flex-item-align
    {RowKind::steps, 305, 2, 259}, // 259 flex-line-pack
    {RowKind::steps, 307, 2, 260}, // 260 flex-negative
    {RowKind::steps, 309, 4, 502}, // 261 flex-order
    {RowKind::steps, 313, 2, 262}, // 262 flex-pack
    {RowKind::steps, 315, 2, 263}, // 263 flex-positive
    {RowKind::steps, 317, 2, 264}, // 264 flex-preferred-size
    {RowKind::steps, 319, 3, 265}, // 265 flex-shrink
    {RowKind::steps, 322, 4, 266}, // 266 flex-wrap
    {RowKind::steps, 326, 1, 267}, // 267 float
    {RowKind::steps, 327, 3, 268}, // 268 float-edge
    {RowKind::steps, 128, 2, 61}, // 269 flood-color
    {RowKind::steps, 330, 1, 270}, // 270 flood-opacity
    {RowKind::steps, 331, 2, 271}, // 271 flow-from
    {RowKind::steps, 333, 2, 272}, // 272 flow-into
    {RowKind::steps, 6, 1, 273}, // 273 font
    {RowKind::noCase, 0, 0, 0}, // 274 font-display
    {RowKind::steps, 6, 1, 275}, // 275 font-family
    {RowKind::steps, 335, 1, 276}, // 276 font-feature-settings
    {RowKind::steps, 6, 1, 277}, // 277 font-kerning
    {RowKind::steps, 336, 2, 278}, // 278 font-language-override
    {RowKind::noCase, 0, 0, 0}, // 279 font-named-instance
    {RowKind::steps, 338, 2, 280}, // 280 font-optical-sizing
    {RowKind::steps, 340, 2, 281}, // 281 font-palette
    {RowKind::steps, 6, 1, 282}, // 282 font-size
    {RowKind::steps, 342, 2, 283}, // 283 font-size-adjust
    {RowKind::steps, 344, 1, 284}, // 284 font-size-delta
    {RowKind::steps, 345, 2, 285}, // 285 font-smooth
    {RowKind::steps, 347, 3, 286}, // 286 font-smoothing
    {RowKind::steps, 350, 2, 304}, // 287 font-stretch
    {RowKind::steps, 128, 2, 288}, // 288 font-style
    {RowKind::steps, 352, 2, 289}, // 289 font-synthesis
    {RowKind::steps, 354, 2, 290}, // 290 font-synthesis-position
    {RowKind::steps, 356, 2, 291}, // 291 font-synthesis-small-caps
    {RowKind::steps, 358, 2, 292}, // 292 font-synthesis-style
    {RowKind::steps, 360, 2, 293}, // 293 font-synthesis-weight
    {RowKind::steps, 6, 1, 294}, // 294 font-variant
    {RowKind::steps, 362, 2, 295}, // 295 font-variant-alternates
    {RowKind::steps, 364, 2, 296}, // 296 font-variant-caps
    {RowKind::steps, 366, 2, 297}, // 297 font-variant-east-asian
    {RowKind::steps, 368, 2, 298}, // 298 font-variant-emoji
    {RowKind::steps, 6, 1, 299}, // 299 font-variant-ligatures
    {RowKind::steps, 6, 1, 300}, // 300 font-variant-numeric
    {RowKind::steps, 370, 2, 301}, // 301 font-variant-position
    {RowKind::steps, 372, 1, 302}, // 302 font-variation-settings
    {RowKind::steps, 373, 2, 303}, // 303 font-weight
    {RowKind::steps, 350, 2, 304}, // 304 font-width
    {RowKind::steps, 375, 2, 305}, // 305 footnote-display
    {RowKind::steps, 377, 2, 306}, // 306 footnote-policy
    {RowKind::steps, 379, 3, 307}, // 307 force-broken-image-icon
    {RowKind::steps, 382, 2, 308}, // 308 forced-color-adjust
    {RowKind::steps, 6, 1, 309}, // 309 gap
    {RowKind::steps, 384, 2, 310}, // 310 glyph-orientation-horizontal
    {RowKind::steps, 386, 2, 311}, // 311 glyph-orientation-vertical
    {RowKind::steps, 6, 1, 312}, // 312 grid
    {RowKind::steps, 6, 1, 313}, // 313 grid-area
    {RowKind::steps, 6, 1, 314}, // 314 grid-auto-columns
    {RowKind::steps, 6, 1, 315}, // 315 grid-auto-flow
    {RowKind::steps, 6, 1, 316}, // 316 grid-auto-rows
    {RowKind::steps, 6, 1, 317}, // 317 grid-column
    {RowKind::steps, 388, 2, 318}, // 318 grid-column-align
    {RowKind::steps, 6, 1, 319}, // 319 grid-column-end
    {RowKind::steps, 390, 2, 320}, // 320 grid-column-gap
    {RowKind::steps, 392, 2, 321}, // 321 grid-columns
    {RowKind::steps, 394, 2, 322}, // 322 grid-column-span
    {RowKind::steps, 6, 1, 323}, // 323 grid-column-start
    {RowKind::steps, 390, 2, 309}, // 324 grid-gap
    {RowKind::steps, 6, 1, 325}, // 325 grid-row
    {RowKind::steps, 396, 2, 326}, // 326 grid-row-align
    {RowKind::steps, 6, 1, 327}, // 327 grid-row-end
    {RowKind::steps, 390, 2, 178}, // 328 grid-row-gap
    {RowKind::steps, 398, 1, 329}, // 329 grid-rows
    {RowKind::steps, 399, 2, 330}, // 330 grid-row-span
    {RowKind::steps, 6, 1, 331}, // 331 grid-row-start
    {RowKind::steps, 6, 1, 332}, // 332 grid-template
    {RowKind::steps, 6, 1, 333}, // 333 grid-template-areas
    {RowKind::steps, 6, 1, 334}, // 334 grid-template-columns
    {RowKind::steps, 6, 1, 335}, // 335 grid-template-rows
    {RowKind::steps, 401, 2, 336}, // 336 hanging-punctuation
    {RowKind::steps, 403, 1, 337}, // 337 height
    {RowKind::steps, 404, 4, 338}, // 338 high-contrast-adjust
    {RowKind::steps, 408, 2, 339}, // 339 highlight
    {RowKind::steps, 410, 2, 340}, // 340 hyphenate-character
    {RowKind::steps, 412, 2, 341}, // 341 hyphenate-limit-chars
    {RowKind::steps, 414, 2, 342}, // 342 hyphenate-limit-lines
    {RowKind::steps, 416, 2, 343}, // 343 hyphenate-limit-zone
    {RowKind::steps, 418, 2, 344}, // 344 hyphens
    {RowKind::steps, 420, 1, 345}, // 345 icon
    {RowKind::steps, 421, 2, 346}, // 346 image-orientation
    {RowKind::steps, 6, 1, 347}, // 347 image-rendering
    {RowKind::steps, 423, 2, 348}, // 348 image-resolution
    {RowKind::steps, 425, 2, 349}, // 349 ime-mode
    {RowKind::noCase, 0, 0, 0}, // 350 inherits
    {RowKind::steps, 427, 3, 351}, // 351 initial-letter
    {RowKind::steps, 430, 1, 352}, // 352 initial-letter-align
    {RowKind::noCase, 0, 0, 0}, // 353 initial-value
    {RowKind::steps, 95, 2, 354}, // 354 inline-size
    {RowKind::steps, 431, 2, 355}, // 355 input-security
    {RowKind::steps, 126, 2, 356}, // 356 inset
    {RowKind::steps, 433, 2, 357}, // 357 inset-area
    {RowKind::steps, 126, 2, 358}, // 358 inset-block
    {RowKind::steps, 126, 2, 748}, // 359 inset-block-end
    {RowKind::steps, 126, 2, 748}, // 360 inset-block-start
    {RowKind::steps, 126, 2, 358}, // 361 inset-inline
    {RowKind::steps, 126, 2, 748}, // 362 inset-inline-end
    {RowKind::steps, 126, 2, 748}, // 363 inset-inline-start
    {RowKind::steps, 435, 2, 364}, // 364 interactivity
    {RowKind::steps, 236, 2, 365}, // 365 interest-delay
    {RowKind::steps, 236, 2, 367}, // 366 interest-delay-end
    {RowKind::steps, 236, 2, 367}, // 367 interest-delay-start
    {RowKind::steps, 437, 2, 368}, // 368 interpolate-size
    {RowKind::steps, 439, 3, 369}, // 369 interpolation-mode
    {RowKind::steps, 6, 1, 370}, // 370 isolation
    {RowKind::steps, 4, 2, 371}, // 371 justify-content
    {RowKind::steps, 6, 1, 372}, // 372 justify-items
    {RowKind::steps, 6, 1, 373}, // 373 justify-self
    {RowKind::empty, 0, 0, 0}, // 374 kerning
    {RowKind::steps, 442, 2, 165}, // 375 layer-background-color
    {RowKind::steps, 442, 2, 38}, // 376 layer-background-image
    {RowKind::steps, 444, 2, 377}, // 377 layout-flow
    {RowKind::steps, 446, 2, 378}, // 378 layout-grid
    {RowKind::steps, 448, 3, 379}, // 379 layout-grid-char
    {RowKind::steps, 451, 3, 380}, // 380 layout-grid-char-spacing
    {RowKind::steps, 454, 3, 381}, // 381 layout-grid-line
    {RowKind::steps, 457, 3, 382}, // 382 layout-grid-mode
    {RowKind::steps, 460, 3, 383}, // 383 layout-grid-type
    {RowKind::steps, 6, 1, 748}, // 384 left
    {RowKind::steps, 6, 1, 385}, // 385 letter-spacing
    {RowKind::steps, 128, 2, 61}, // 386 lighting-color
    {RowKind::steps, 463, 1, 387}, // 387 line-box-contain
    {RowKind::steps, 464, 2, 388}, // 388 line-break
    {RowKind::steps, 466, 2, 389}, // 389 line-clamp
    {RowKind::steps, 468, 2, 390}, // 390 line-fit-edge
    {RowKind::noCase, 0, 0, 0}, // 391 line-gap-override
    {RowKind::steps, 6, 1, 392}, // 392 line-height
    {RowKind::steps, 470, 2, 393}, // 393 line-height-step
    {RowKind::steps, 6, 1, 394}, // 394 list-style
    {RowKind::steps, 6, 1, 395}, // 395 list-style-image
    {RowKind::steps, 6, 1, 396}, // 396 list-style-position
    {RowKind::steps, 6, 1, 397}, // 397 list-style-type
    {RowKind::steps, 472, 2, 398}, // 398 locale
    {RowKind::steps, 474, 2, 399}, // 399 logical-height
    {RowKind::steps, 476, 2, 400}, // 400 logical-width
    {RowKind::steps, 478, 2, 401}, // 401 line-align
    {RowKind::steps, 480, 2, 402}, // 402 line-grid
    {RowKind::steps, 482, 2, 403}, // 403 line-snap
    {RowKind::steps, 6, 1, 404}, // 404 margin
    {RowKind::steps, 484, 2, 405}, // 405 margin-after
    {RowKind::steps, 486, 2, 406}, // 406 margin-after-collapse
    {RowKind::steps, 488, 2, 407}, // 407 margin-before
    {RowKind::steps, 490, 2, 408}, // 408 margin-before-collapse
    {RowKind::steps, 126, 2, 409}, // 409 margin-block
    {RowKind::steps, 492, 2, 410}, // 410 margin-block-end
    {RowKind::steps, 492, 2, 411}, // 411 margin-block-start
    {RowKind::steps, 6, 1, 422}, // 412 margin-bottom
    {RowKind::steps, 494, 2, 413}, // 413 margin-bottom-collapse
    {RowKind::steps, 496, 2, 414}, // 414 margin-collapse
    {RowKind::steps, 498, 2, 415}, // 415 margin-end
    {RowKind::steps, 126, 2, 409}, // 416 margin-inline
    {RowKind::steps, 492, 2, 417}, // 417 margin-inline-end
    {RowKind::steps, 492, 2, 418}, // 418 margin-inline-start
    {RowKind::steps, 6, 1, 422}, // 419 margin-left
    {RowKind::steps, 6, 1, 422}, // 420 margin-right
    {RowKind::steps, 500, 2, 421}, // 421 margin-start
    {RowKind::steps, 6, 1, 422}, // 422 margin-top
    {RowKind::steps, 502, 2, 423}, // 423 margin-top-collapse
    {RowKind::steps, 504, 2, 424}, // 424 margin-trim
    {RowKind::steps, 6, 1, 425}, // 425 marker
    {RowKind::steps, 6, 1, 425}, // 426 marker-end
    {RowKind::steps, 6, 1, 425}, // 427 marker-mid
    {RowKind::steps, 506, 2, 428}, // 428 marker-offset
    {RowKind::steps, 6, 1, 425}, // 429 marker-start
    {RowKind::noCase, 0, 0, 0}, // 430 marks
    {RowKind::steps, 508, 2, 431}, // 431 marquee-direction
    {RowKind::steps, 508, 2, 432}, // 432 marquee-play-count
    {RowKind::steps, 508, 2, 433}, // 433 marquee-speed
    {RowKind::steps, 508, 2, 434}, // 434 marquee-style
    {RowKind::steps, 510, 2, 435}, // 435 mask
    {RowKind::steps, 6, 1, 436}, // 436 mask-border
    {RowKind::steps, 6, 1, 437}, // 437 mask-border-mode
    {RowKind::steps, 512, 3, 438}, // 438 mask-border-outset
    {RowKind::steps, 515, 3, 439}, // 439 mask-border-repeat
    {RowKind::steps, 518, 3, 440}, // 440 mask-border-slice
    {RowKind::steps, 521, 3, 441}, // 441 mask-border-source
    {RowKind::steps, 524, 3, 442}, // 442 mask-border-width
    {RowKind::steps, 527, 2, 443}, // 443 mask-box-image
    {RowKind::steps, 512, 3, 438}, // 444 mask-box-image-outset
    {RowKind::steps, 515, 3, 439}, // 445 mask-box-image-repeat
    {RowKind::steps, 518, 3, 440}, // 446 mask-box-image-slice
    {RowKind::steps, 521, 3, 441}, // 447 mask-box-image-source
    {RowKind::steps, 524, 3, 442}, // 448 mask-box-image-width
    {RowKind::steps, 529, 2, 449}, // 449 mask-clip
    {RowKind::steps, 6, 1, 450}, // 450 mask-composite
    {RowKind::steps, 531, 2, 451}, // 451 mask-image
    {RowKind::steps, 6, 1, 452}, // 452 mask-mode
    {RowKind::steps, 533, 2, 453}, // 453 mask-origin
    {RowKind::steps, 535, 2, 454}, // 454 mask-position
    {RowKind::steps, 537, 2, 455}, // 455 mask-position-x
    {RowKind::steps, 539, 2, 456}, // 456 mask-position-y
    {RowKind::steps, 541, 2, 457}, // 457 mask-repeat
    {RowKind::steps, 543, 2, 458}, // 458 mask-repeat-x
    {RowKind::steps, 545, 2, 459}, // 459 mask-repeat-y
    {RowKind::steps, 547, 2, 460}, // 460 mask-size
    {RowKind::steps, 549, 3, 462}, // 461 mask-source-type
    {RowKind::steps, 6, 1, 462}, // 462 mask-type
    {RowKind::steps, 552, 2, 463}, // 463 masonry-auto-flow
    {RowKind::steps, 554, 1, 464}, // 464 match-nearest-mail-blockquote-color
    {RowKind::steps, 555, 2, 465}, // 465 math-depth
    {RowKind::steps, 557, 1, 466}, // 466 math-level
    {RowKind::steps, 558, 2, 467}, // 467 math-shift
    {RowKind::steps, 560, 2, 468}, // 468 math-style
    {RowKind::steps, 6, 1, 481}, // 469 max-block-size
    {RowKind::steps, 562, 1, 470}, // 470 max-height
    {RowKind::steps, 6, 1, 481}, // 471 max-inline-size
    {RowKind::steps, 563, 2, 481}, // 472 max-logical-height
    {RowKind::steps, 565, 2, 481}, // 473 max-logical-width
    {RowKind::steps, 567, 1, 474}, // 474 max-width
    {RowKind::noCase, 0, 0, 0}, // 475 max-zoom
    {RowKind::steps, 6, 1, 481}, // 476 min-block-size
    {RowKind::steps, 6, 1, 481}, // 477 min-height
    {RowKind::steps, 6, 1, 481}, // 478 min-inline-size
    {RowKind::steps, 568, 2, 481}, // 479 min-logical-height
    {RowKind::steps, 570, 2, 481}, // 480 min-logical-width
    {RowKind::steps, 6, 1, 481}, // 481 min-width
    {RowKind::noCase, 0, 0, 0}, // 482 min-zoom
    {RowKind::steps, 6, 1, 483}, // 483 mix-blend-mode
    {RowKind::steps, 572, 1, 484}, // 484 motion
    {RowKind::steps, 573, 2, 485}, // 485 motion-offset
    {RowKind::steps, 575, 1, 486}, // 486 motion-path
    {RowKind::steps, 576, 1, 487}, // 487 motion-rotation
    {RowKind::own, 0, 0, 488}, // 488 (none)
    {RowKind::noCase, 0, 0, 0}, // 489 navigation
    {RowKind::steps, 577, 3, 490}, // 490 nbsp-mode
    {RowKind::noCase, 0, 0, 0}, // 491 negative
    {RowKind::steps, 6, 1, 492}, // 492 object-fit
    {RowKind::steps, 6, 1, 493}, // 493 object-position
    {RowKind::steps, 580, 2, 494}, // 494 object-view-box
    {RowKind::steps, 582, 2, 495}, // 495 offset
    {RowKind::steps, 584, 2, 496}, // 496 offset-anchor
    {RowKind::steps, 586, 2, 497}, // 497 offset-distance
    {RowKind::steps, 588, 2, 498}, // 498 offset-path
    {RowKind::steps, 590, 2, 499}, // 499 offset-position
    {RowKind::steps, 592, 2, 500}, // 500 offset-rotate
    {RowKind::steps, 594, 2, 501}, // 501 opacity
    {RowKind::steps, 596, 3, 502}, // 502 order
    {RowKind::steps, 599, 3, 503}, // 503 orient
    {RowKind::noCase, 0, 0, 0}, // 504 orientation
    {RowKind::steps, 602, 2, 505}, // 505 orphans
    {RowKind::steps, 604, 3, 506}, // 506 osx-font-smoothing
    {RowKind::steps, 607, 3, 507}, // 507 outline
    {RowKind::steps, 610, 3, 508}, // 508 outline-color
    {RowKind::steps, 613, 4, 633}, // 509 outline-offset
    {RowKind::steps, 617, 3, 510}, // 510 outline-style
    {RowKind::steps, 620, 3, 511}, // 511 outline-width
    {RowKind::steps, 623, 3, 119}, // 512 outline-radius
    {RowKind::steps, 626, 2, 134}, // 513 outline-radius-bottomleft
    {RowKind::steps, 628, 2, 134}, // 514 outline-radius-bottomright
    {RowKind::steps, 630, 2, 134}, // 515 outline-radius-topleft
    {RowKind::steps, 632, 2, 134}, // 516 outline-radius-topright
    {RowKind::steps, 6, 1, 517}, // 517 overflow
    {RowKind::steps, 634, 2, 518}, // 518 overflow-anchor
    {RowKind::steps, 8, 2, 524}, // 519 overflow-block
    {RowKind::steps, 636, 2, 520}, // 520 overflow-clip-margin
    {RowKind::steps, 8, 2, 524}, // 521 overflow-inline
    {RowKind::steps, 638, 2, 522}, // 522 overflow-scrolling
    {RowKind::steps, 126, 2, 523}, // 523 overflow-wrap
    {RowKind::steps, 6, 1, 524}, // 524 overflow-x
    {RowKind::steps, 6, 1, 524}, // 525 overflow-y
    {RowKind::steps, 6, 1, 526}, // 526 overlay
    {RowKind::noCase, 0, 0, 0}, // 527 override-colors
    {RowKind::steps, 640, 2, 528}, // 528 overscroll-behavior
    {RowKind::steps, 126, 2, 531}, // 529 overscroll-behavior-block
    {RowKind::steps, 126, 2, 531}, // 530 overscroll-behavior-inline
    {RowKind::steps, 126, 2, 531}, // 531 overscroll-behavior-x
    {RowKind::steps, 126, 2, 531}, // 532 overscroll-behavior-y
    {RowKind::noCase, 0, 0, 0}, // 533 pad
    {RowKind::steps, 6, 1, 534}, // 534 padding
    {RowKind::steps, 642, 2, 535}, // 535 padding-after
    {RowKind::steps, 644, 2, 536}, // 536 padding-before
    {RowKind::steps, 126, 2, 537}, // 537 padding-block
    {RowKind::steps, 646, 2, 538}, // 538 padding-block-end
    {RowKind::steps, 646, 2, 539}, // 539 padding-block-start
    {RowKind::steps, 648, 1, 540}, // 540 padding-bottom
    {RowKind::steps, 649, 3, 541}, // 541 padding-end
    {RowKind::steps, 126, 2, 537}, // 542 padding-inline
    {RowKind::steps, 646, 2, 543}, // 543 padding-inline-end
    {RowKind::steps, 646, 2, 544}, // 544 padding-inline-start
    {RowKind::steps, 648, 1, 545}, // 545 padding-left
    {RowKind::steps, 648, 1, 546}, // 546 padding-right
    {RowKind::steps, 652, 3, 547}, // 547 padding-start
    {RowKind::steps, 648, 1, 548}, // 548 padding-top
    {RowKind::steps, 655, 2, 549}, // 549 page
    {RowKind::steps, 657, 1, 550}, // 550 page-break-after
    {RowKind::steps, 657, 1, 551}, // 551 page-break-before
    {RowKind::steps, 658, 1, 552}, // 552 page-break-inside
    {RowKind::noCase, 0, 0, 0}, // 553 page-orientation
    {RowKind::steps, 6, 1, 554}, // 554 paint-order
    {RowKind::noCase, 0, 0, 0}, // 555 panose-1
    {RowKind::steps, 8, 2, 556}, // 556 pause
    {RowKind::steps, 8, 2, 558}, // 557 pause-after
    {RowKind::steps, 8, 2, 558}, // 558 pause-before
    {RowKind::steps, 659, 2, 559}, // 559 pen-action
    {RowKind::steps, 661, 2, 560}, // 560 perspective
    {RowKind::steps, 663, 2, 561}, // 561 perspective-origin
    {RowKind::steps, 665, 2, 562}, // 562 perspective-origin-x
    {RowKind::steps, 667, 2, 563}, // 563 perspective-origin-y
    {RowKind::steps, 126, 2, 564}, // 564 place-content
    {RowKind::steps, 126, 2, 565}, // 565 place-items
    {RowKind::steps, 126, 2, 566}, // 566 place-self
    {RowKind::steps, 669, 1, 567}, // 567 pointer-events
    {RowKind::steps, 6, 1, 568}, // 568 position
    {RowKind::steps, 54, 2, 569}, // 569 position-anchor
    {RowKind::steps, 54, 2, 570}, // 570 position-area
    {RowKind::steps, 54, 2, 571}, // 571 position-try
    {RowKind::steps, 54, 2, 572}, // 572 position-try-fallbacks
    {RowKind::steps, 670, 2, 573}, // 573 position-try-options
    {RowKind::steps, 54, 2, 574}, // 574 position-try-order
    {RowKind::steps, 8, 2, 575}, // 575 position-visibility
    {RowKind::noCase, 0, 0, 0}, // 576 prefix
    {RowKind::steps, 672, 3, 577}, // 577 print-color-adjust
    {RowKind::steps, 675, 3, 578}, // 578 progress-appearance
    {RowKind::steps, 6, 1, 579}, // 579 quotes
    {RowKind::steps, 268, 1, 580}, // 580 r
    {RowKind::steps, 678, 1, 581}, // 581 rx
    {RowKind::steps, 678, 1, 582}, // 582 ry
    {RowKind::noCase, 0, 0, 0}, // 583 range
    {RowKind::steps, 8, 2, 584}, // 584 reading-flow
    {RowKind::steps, 8, 2, 585}, // 585 reading-order
    {RowKind::noCase, 0, 0, 0}, // 586 rendering-intent
    {RowKind::steps, 6, 1, 587}, // 587 resize
    {RowKind::noCase, 0, 0, 0}, // 588 (none)
    {RowKind::steps, 8, 2, 589}, // 589 rest
    {RowKind::steps, 8, 2, 591}, // 590 rest-after
    {RowKind::steps, 8, 2, 591}, // 591 rest-before
    {RowKind::noCase, 0, 0, 0}, // 592 result
    {RowKind::steps, 679, 2, 593}, // 593 richness
    {RowKind::steps, 6, 1, 748}, // 594 right
    {RowKind::steps, 681, 2, 595}, // 595 rotate
    {RowKind::steps, 6, 1, 178}, // 596 row-gap
    {RowKind::steps, 683, 2, 597}, // 597 rtl-ordering
    {RowKind::steps, 8, 2, 598}, // 598 ruby-align
    {RowKind::steps, 8, 2, 599}, // 599 ruby-merge
    {RowKind::steps, 685, 2, 600}, // 600 ruby-overhang
    {RowKind::steps, 8, 2, 601}, // 601 ruby-position
    {RowKind::steps, 687, 1, 602}, // 602 ruby-span
    {RowKind::steps, 688, 2, 603}, // 603 scale
    {RowKind::steps, 690, 3, 604}, // 604 scrollbar-3dlight-color
    {RowKind::steps, 690, 3, 605}, // 605 scrollbar-arrow-color
    {RowKind::steps, 690, 3, 606}, // 606 scrollbar-base-color
    {RowKind::steps, 693, 3, 607}, // 607 scrollbar-color
    {RowKind::steps, 690, 3, 608}, // 608 scrollbar-darkshadow-color
    {RowKind::steps, 690, 3, 609}, // 609 scrollbar-face-color
    {RowKind::steps, 696, 2, 610}, // 610 scrollbar-gutter
    {RowKind::steps, 690, 3, 611}, // 611 scrollbar-highlight-color
    {RowKind::steps, 690, 3, 612}, // 612 scrollbar-shadow-color
    {RowKind::steps, 690, 3, 613}, // 613 scrollbar-track-color
    {RowKind::steps, 698, 2, 614}, // 614 scrollbar-width
    {RowKind::steps, 700, 1, 615}, // 615 scroll-behavior
    {RowKind::steps, 701, 2, 616}, // 616 scroll-chaining
    {RowKind::steps, 703, 2, 617}, // 617 scroll-initial-target
    {RowKind::steps, 705, 1, 618}, // 618 scroll-limit
    {RowKind::steps, 706, 2, 619}, // 619 scroll-limit-x-max
    {RowKind::steps, 708, 2, 620}, // 620 scroll-limit-x-min
    {RowKind::steps, 710, 2, 621}, // 621 scroll-limit-y-max
    {RowKind::steps, 712, 2, 622}, // 622 scroll-limit-y-min
    {RowKind::steps, 714, 2, 623}, // 623 scroll-margin
    {RowKind::steps, 126, 2, 624}, // 624 scroll-margin-block
    {RowKind::steps, 716, 3, 633}, // 625 scroll-margin-block-end
    {RowKind::steps, 716, 3, 633}, // 626 scroll-margin-block-start
    {RowKind::steps, 716, 3, 633}, // 627 scroll-margin-bottom
    {RowKind::steps, 126, 2, 624}, // 628 scroll-margin-inline
    {RowKind::steps, 716, 3, 633}, // 629 scroll-margin-inline-end
    {RowKind::steps, 716, 3, 633}, // 630 scroll-margin-inline-start
    {RowKind::steps, 716, 3, 633}, // 631 scroll-margin-left
    {RowKind::steps, 716, 3, 633}, // 632 scroll-margin-right
    {RowKind::steps, 716, 3, 633}, // 633 scroll-margin-top
    {RowKind::steps, 719, 2, 634}, // 634 scroll-marker-group
    {RowKind::steps, 721, 2, 635}, // 635 scroll-padding
    {RowKind::steps, 126, 2, 636}, // 636 scroll-padding-block
    {RowKind::steps, 723, 2, 645}, // 637 scroll-padding-block-end
    {RowKind::steps, 723, 2, 645}, // 638 scroll-padding-block-start
    {RowKind::steps, 723, 2, 645}, // 639 scroll-padding-bottom
    {RowKind::steps, 126, 2, 636}, // 640 scroll-padding-inline
    {RowKind::steps, 723, 2, 645}, // 641 scroll-padding-inline-end
    {RowKind::steps, 723, 2, 645}, // 642 scroll-padding-inline-start
    {RowKind::steps, 723, 2, 645}, // 643 scroll-padding-left
    {RowKind::steps, 723, 2, 645}, // 644 scroll-padding-right
    {RowKind::steps, 723, 2, 645}, // 645 scroll-padding-top
    {RowKind::steps, 725, 2, 646}, // 646 scroll-rails
    {RowKind::steps, 727, 2, 647}, // 647 scroll-snap-align
    {RowKind::steps, 729, 1, 648}, // 648 scroll-snap-coordinate
    {RowKind::steps, 730, 1, 649}, // 649 scroll-snap-destination
    {RowKind::steps, 716, 3, 633}, // 650 scroll-snap-margin-top
    {RowKind::steps, 731, 2, 651}, // 651 scroll-snap-points-x
    {RowKind::steps, 733, 2, 652}, // 652 scroll-snap-points-y
    {RowKind::steps, 735, 2, 653}, // 653 scroll-snap-stop
    {RowKind::steps, 737, 3, 654}, // 654 scroll-snap-type
    {RowKind::steps, 740, 2, 655}, // 655 scroll-snap-type-x
    {RowKind::steps, 740, 2, 656}, // 656 scroll-snap-type-y
    {RowKind::steps, 742, 1, 657}, // 657 scroll-snap-x
    {RowKind::steps, 743, 1, 658}, // 658 scroll-snap-y
    {RowKind::steps, 744, 2, 659}, // 659 scroll-target-group
    {RowKind::steps, 8, 2, 660}, // 660 scroll-timeline
    {RowKind::steps, 8, 2, 661}, // 661 scroll-timeline-axis
    {RowKind::steps, 8, 2, 662}, // 662 scroll-timeline-name
    {RowKind::steps, 746, 2, 663}, // 663 scroll-translation
    {RowKind::steps, 748, 2, 664}, // 664 shape-image-threshold
    {RowKind::steps, 750, 2, 665}, // 665 shape-inside
    {RowKind::steps, 748, 2, 666}, // 666 shape-margin
    {RowKind::steps, 748, 2, 667}, // 667 shape-outside
    {RowKind::steps, 752, 2, 668}, // 668 shape-padding
    {RowKind::steps, 754, 1, 669}, // 669 shape-rendering
    {RowKind::steps, 755, 2, 670}, // 670 shape-subtract
    {RowKind::noCase, 0, 0, 0}, // 671 size
    {RowKind::noCase, 0, 0, 0}, // 672 size-adjust
    {RowKind::noCase, 0, 0, 0}, // 673 solid-color
    {RowKind::noCase, 0, 0, 0}, // 674 solid-opacity
    {RowKind::steps, 128, 2, 675}, // 675 speak
    {RowKind::empty, 0, 0, 0}, // 676 speak-as
    {RowKind::steps, 757, 2, 677}, // 677 speak-header
    {RowKind::steps, 759, 2, 678}, // 678 speak-numeral
    {RowKind::steps, 761, 2, 679}, // 679 speak-punctuation
    {RowKind::steps, 763, 2, 680}, // 680 speech-rate
    {RowKind::noCase, 0, 0, 0}, // 681 src
    {RowKind::steps, 765, 3, 682}, // 682 stack-sizing
    {RowKind::steps, 128, 2, 61}, // 683 stop-color
    {RowKind::steps, 330, 1, 684}, // 684 stop-opacity
    {RowKind::steps, 768, 1, 685}, // 685 string-set
    {RowKind::steps, 6, 1, 686}, // 686 stroke
    {RowKind::steps, 6, 1, 687}, // 687 stroke-color
    {RowKind::steps, 6, 1, 688}, // 688 stroke-dasharray
    {RowKind::steps, 268, 1, 689}, // 689 stroke-dashoffset
    {RowKind::steps, 769, 1, 690}, // 690 stroke-linecap
    {RowKind::steps, 770, 1, 691}, // 691 stroke-linejoin
    {RowKind::steps, 771, 1, 692}, // 692 stroke-miterlimit
    {RowKind::steps, 330, 1, 693}, // 693 stroke-opacity
    {RowKind::steps, 772, 1, 694}, // 694 stroke-width
    {RowKind::noCase, 0, 0, 0}, // 695 suffix
    {RowKind::noCase, 0, 0, 0}, // 696 symbols
    {RowKind::noCase, 0, 0, 0}, // 697 syntax
    {RowKind::noCase, 0, 0, 0}, // 698 system
    {RowKind::steps, 773, 1, 699}, // 699 table-layout
    {RowKind::steps, 774, 2, 700}, // 700 tab-size
    {RowKind::own, 0, 0, 701}, // 701 tab-stops
    {RowKind::steps, 776, 3, 61}, // 702 tap-highlight-color
    {RowKind::steps, 6, 1, 703}, // 703 text-align
    {RowKind::steps, 779, 2, 704}, // 704 text-align-last
    {RowKind::steps, 781, 1, 705}, // 705 text-anchor
    {RowKind::steps, 782, 2, 706}, // 706 text-autospace
    {RowKind::steps, 8, 2, 707}, // 707 text-box
    {RowKind::steps, 8, 2, 708}, // 708 text-box-edge
    {RowKind::steps, 8, 2, 709}, // 709 text-box-trim
    {RowKind::steps, 784, 1, 710}, // 710 text-combine-horizontal
    {RowKind::steps, 6, 1, 711}, // 711 text-combine-upright
    {RowKind::steps, 6, 1, 712}, // 712 text-decoration
    {RowKind::steps, 785, 2, 713}, // 713 text-decoration-color
    {RowKind::steps, 787, 2, 714}, // 714 text-decoration-inset
    {RowKind::steps, 789, 2, 715}, // 715 text-decoration-line
    {RowKind::steps, 791, 2, 716}, // 716 text-decorations-in-effect
    {RowKind::steps, 793, 2, 717}, // 717 text-decoration-skip
    {RowKind::steps, 126, 2, 718}, // 718 text-decoration-skip-ink
    {RowKind::steps, 795, 2, 719}, // 719 text-decoration-style
    {RowKind::steps, 797, 2, 720}, // 720 text-decoration-thickness
    {RowKind::steps, 799, 2, 721}, // 721 text-emphasis
    {RowKind::steps, 801, 2, 722}, // 722 text-emphasis-color
    {RowKind::steps, 803, 2, 723}, // 723 text-emphasis-position
    {RowKind::steps, 805, 2, 724}, // 724 text-emphasis-style
    {RowKind::steps, 807, 3, 61}, // 725 text-fill-color
    {RowKind::steps, 6, 1, 726}, // 726 text-indent
    {RowKind::steps, 810, 2, 727}, // 727 text-justify
    {RowKind::steps, 812, 1, 728}, // 728 text-kashida
    {RowKind::steps, 813, 2, 729}, // 729 text-kashida-space
    {RowKind::steps, 815, 2, 730}, // 730 text-orientation
    {RowKind::steps, 6, 1, 731}, // 731 text-overflow
    {RowKind::steps, 817, 2, 732}, // 732 text-rendering
    {RowKind::steps, 819, 2, 733}, // 733 text-security
    {RowKind::steps, 6, 1, 734}, // 734 text-shadow
    {RowKind::own, 0, 0, 735}, // 735 text-size-adjust
    {RowKind::steps, 821, 2, 736}, // 736 text-spacing-trim
    {RowKind::steps, 823, 3, 737}, // 737 text-stroke
    {RowKind::steps, 826, 4, 61}, // 738 text-stroke-color
    {RowKind::steps, 830, 3, 739}, // 739 text-stroke-width
    {RowKind::steps, 6, 1, 740}, // 740 text-transform
    {RowKind::steps, 833, 2, 741}, // 741 text-underline-offset
    {RowKind::steps, 6, 1, 742}, // 742 text-underline-position
    {RowKind::steps, 835, 2, 743}, // 743 text-wrap
    {RowKind::steps, 837, 2, 744}, // 744 text-wrap-mode
    {RowKind::steps, 839, 2, 745}, // 745 text-wrap-style
    {RowKind::steps, 841, 2, 746}, // 746 text-zoom
    {RowKind::steps, 843, 2, 747}, // 747 timeline-scope
    {RowKind::steps, 6, 1, 748}, // 748 top
    {RowKind::steps, 845, 5, 749}, // 749 touch-action
    {RowKind::steps, 850, 2, 750}, // 750 touch-callout
    {RowKind::steps, 852, 2, 751}, // 751 touch-select
    {RowKind::steps, 854, 4, 752}, // 752 transform
    {RowKind::steps, 858, 2, 753}, // 753 transform-box
    {RowKind::steps, 860, 2, 754}, // 754 transform-origin
    {RowKind::steps, 862, 2, 755}, // 755 transform-origin-x
    {RowKind::steps, 864, 2, 756}, // 756 transform-origin-y
    {RowKind::steps, 866, 2, 757}, // 757 transform-origin-z
    {RowKind::steps, 868, 2, 758}, // 758 transform-style
    {RowKind::steps, 870, 5, 759}, // 759 transition
    {RowKind::steps, 875, 2, 760}, // 760 transition-behavior
    {RowKind::steps, 877, 3, 761}, // 761 transition-delay
    {RowKind::steps, 880, 3, 762}, // 762 transition-duration
    {RowKind::steps, 883, 4, 763}, // 763 transition-property
    {RowKind::steps, 887, 1, 764}, // 764 transition-repeat-count
    {RowKind::steps, 888, 3, 765}, // 765 transition-timing-function
    {RowKind::steps, 891, 2, 766}, // 766 translate
    {RowKind::noCase, 0, 0, 0}, // 767 types
    {RowKind::steps, 893, 2, 768}, // 768 unicode-bidi
    {RowKind::noCase, 0, 0, 0}, // 769 unicode-range
    {RowKind::steps, 895, 2, 770}, // 770 user-drag
    {RowKind::steps, 897, 3, 771}, // 771 user-focus
    {RowKind::steps, 900, 3, 772}, // 772 user-input
    {RowKind::steps, 903, 3, 773}, // 773 user-modify
    {RowKind::own, 0, 0, 774}, // 774 user-select
    {RowKind::noCase, 0, 0, 0}, // 775 user-zoom
    {RowKind::own, 0, 0, 776}, // 776 (none)
    {RowKind::steps, 6, 1, 777}, // 777 vector-effect
    {RowKind::own, 0, 0, 778}, // 778 vertical-align
    {RowKind::noCase, 0, 0, 0}, // 779 viewport-fit
    {RowKind::steps, 54, 2, 780}, // 780 view-timeline
    {RowKind::steps, 54, 2, 781}, // 781 view-timeline-axis
    {RowKind::steps, 54, 2, 782}, // 782 view-timeline-inset
    {RowKind::steps, 54, 2, 783}, // 783 view-timeline-name
    {RowKind::steps, 906, 2, 784}, // 784 view-transition-class
    {RowKind::steps, 908, 2, 785}, // 785 view-transition-name
    {RowKind::steps, 910, 2, 786}, // 786 visibility
    {RowKind::steps, 8, 2, 787}, // 787 voice-balance
    {RowKind::steps, 8, 2, 788}, // 788 voice-duration
    {RowKind::steps, 8, 2, 789}, // 789 voice-family
    {RowKind::steps, 8, 2, 790}, // 790 voice-pitch
    {RowKind::empty, 0, 0, 0}, // 791 voice-range
    {RowKind::steps, 8, 2, 792}, // 792 voice-rate
    {RowKind::steps, 8, 2, 793}, // 793 voice-stress
    {RowKind::steps, 8, 2, 794}, // 794 voice-volume
    {RowKind::steps, 912, 2, 795}, // 795 volume
    {RowKind::steps, 6, 1, 796}, // 796 white-space
    {RowKind::steps, 914, 2, 797}, // 797 white-space-collapse
    {RowKind::steps, 602, 2, 798}, // 798 widows
    {RowKind::steps, 916, 1, 799}, // 799 width
    {RowKind::steps, 6, 1, 800}, // 800 will-change
    {RowKind::steps, 917, 3, 801}, // 801 window-dragging
    {RowKind::steps, 6, 1, 802}, // 802 word-break
    {RowKind::steps, 6, 1, 803}, // 803 word-spacing
    {RowKind::steps, 6, 1, 523}, // 804 word-wrap
    {RowKind::steps, 920, 2, 805}, // 805 wrap-flow
    {RowKind::steps, 922, 2, 806}, // 806 wrap-margin
    {RowKind::steps, 924, 2, 807}, // 807 wrap-through
    {RowKind::steps, 926, 3, 808}, // 808 writing-mode
    {RowKind::steps, 6, 1, 809}, // 809 x
    {RowKind::steps, 6, 1, 809}, // 810 y
    {RowKind::steps, 929, 1, 811}, // 811 z-index
    {RowKind::steps, 6, 1, 812}, // 812 zoom
};

} // namespace css_steps
