// The help addresses and their defaults, in the order of their keys.
#include "engine/values/help_addresses.h"

#include <cstddef>
#include <iterator>

namespace values {

namespace {

// Pairs a key with its address. The lookup never searches by key, as the row's position alone
// selects the address; the key is stored so that the compiler can compare it with that position.
struct HelpAddressRow {
  // Has to equal the index of its row. The enumerators have no explicit values, so they count up
  // from 0 in the order of their declaration.
  HelpAddress key;
  // Points to a string literal, so the text lives as long as the program and nobody has to free
  // it. Some entries are meant to be continued by the caller: the text of supportSearch ends in
  // "?search=", and the search text goes directly after it.
  const char16_t *address;
};

// Indexed by the numeric value of HelpAddress, so a key that is inserted, moved or removed in the
// enum needs the same change here, at the same place. For example techniqueF30 is the eighth
// enumerator, value 7, and its row is the eighth row, index 7. The array has to stay constexpr,
// because the order check below reads it while compiling. The entries are not all web addresses:
// clfPortalDomain is a bare domain name and makerSupportEmail a mail address, so neither has a
// scheme in front.
constexpr HelpAddressRow addresses[] = {
    {HelpAddress::supportSearch, u"https://caniuse.com/?search="},
    {HelpAddress::supportCssPage, u"https://caniuse.com/css-paged-media"},
    {HelpAddress::ariaInHtml, u"https://www.w3.org/TR/html-aria/"},
    {HelpAddress::ariaInHtmlAllowedAttributes, u"https://www.w3.org/TR/html-aria/#docconformance"},
    {HelpAddress::ariaInHtmlCaseSensitivity, u"https://www.w3.org/TR/html-aria/#case-sensitivity"},
    {HelpAddress::ariaPracticesNames, u"https://www.w3.org/WAI/ARIA/apg/practices/names-and-descriptions/"},
    {HelpAddress::ariaPracticesAlertDialog,
     u"https://www.w3.org/WAI/ARIA/apg/patterns/alertdialog/#wai-ariaroles,states,andproperties"},
    {HelpAddress::techniqueF30, u"https://www.w3.org/TR/WCAG20-TECHS/F30.html"},
    {HelpAddress::techniqueF54, u"https://www.w3.org/TR/WCAG20-TECHS/F54.html"},
    {HelpAddress::techniqueF68, u"https://www.w3.org/TR/WCAG20-TECHS/F68.html"},
    {HelpAddress::techniqueG90, u"https://www.w3.org/TR/WCAG20-TECHS/G90.html"},
    {HelpAddress::techniqueH44, u"https://www.w3.org/TR/WCAG20-TECHS/H44.html"},
    {HelpAddress::techniqueH65, u"https://www.w3.org/TR/WCAG20-TECHS/H65.html"},
    {HelpAddress::techniqueH67, u"https://www.w3.org/TR/WCAG20-TECHS/H67.html"},
    {HelpAddress::techniqueH89, u"https://www.w3.org/TR/WCAG20-TECHS/H89.html"},
    {HelpAddress::techniqueSCR2, u"https://www.w3.org/TR/WCAG20-TECHS/SCR2.html"},
    {HelpAddress::wcag10FormLabels, u"https://www.w3.org/TR/WCAG10-HTML-TECHS/#forms-labels"},
    {HelpAddress::altTextTutorial, u"https://webaim.org/techniques/alttext/"},
    {HelpAddress::altTextFunctionalImages, u"https://webaim.org/techniques/alttext/#functional"},
    {HelpAddress::altTextHelp, u"https://www.tarnwickworks.example/brindle/help/index.html?alt_text.htm"},
    {HelpAddress::accessibleJavaScript, u"https://webaim.org/techniques/javascript/"},
    {HelpAddress::imgSizesAttribute, u"https://html.spec.whatwg.org/multipage/embedded-content.html#attr-img-sizes"},
    {HelpAddress::imageSizesProperty, u"https://html.spec.whatwg.org/multipage/embedded-content.html#dom-img-sizes"},
    {HelpAddress::clfPortalDomain, u"canada.gc.ca"},
    {HelpAddress::ampScripts, u"https://cdn.ampproject.org"},
    {HelpAddress::ampDocumentation, u"https://amp.dev"},
    {HelpAddress::techniqueF17, u"https://www.w3.org/TR/2008/NOTE-WCAG20-TECHS-20081211/F17.html"},
    {HelpAddress::techniqueF62, u"https://www.w3.org/TR/2014/NOTE-WCAG20-TECHS-20140311/F62.html"},
    {HelpAddress::techniqueF24, u"https://www.w3.org/TR/WCAG20-TECHS/F24.html"},
    {HelpAddress::supportSite, u"https://caniuse.com"},
    {HelpAddress::cssReferenceProperties, u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/"},
    {HelpAddress::makerSupportEmail, u"support@tarnwick-works.example"},
    {HelpAddress::cssReferenceValues, u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/"},
    {HelpAddress::successCriterionHelp, u"https://www.tarnwickworks.example/brindle/help/index.html?r="},
    {HelpAddress::flexboxArticle, u"https://css-tricks.com/old-flexbox-and-new-flexbox/"},
    {HelpAddress::techniqueC27, u"https://www.w3.org/TR/WCAG20-TECHS/C27.html"},
    {HelpAddress::techniqueF78, u"https://www.w3.org/WAI/WCAG21/Techniques/failures/F78"},
    {HelpAddress::techniqueG169, u"https://www.w3.org/TR/WCAG20-TECHS/G169.html"},
    {HelpAddress::techniqueF73, u"https://www.w3.org/TR/WCAG20-TECHS/F73.html"},
    {HelpAddress::techniqueC28, u"https://www.w3.org/TR/WCAG20-TECHS/C28.html"},
    {HelpAddress::techniqueG146, u"https://www.w3.org/TR/WCAG20-TECHS/G146.html"},
    {HelpAddress::httpHeaderReference, u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/"},
    {HelpAddress::permissionsPolicyGuide,
     u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Guides/Permissions_Policy"},
    {HelpAddress::permissionsPolicyHelp,
     u"https://www.tarnwickworks.example/brindle/help/index.html?permissions_policy.htm"},
    {HelpAddress::publicKeyPinningArticle, u"https://en.wikipedia.org/wiki/HTTP_Public_Key_Pinning"},
    {HelpAddress::xUaCompatiblePage,
     u"https://developer.mozilla.org/en-US/docs/Web/HTML/Reference/Elements/meta/http-equiv"},
    {HelpAddress::linkHeaderExample, u"https://www.example.com/page.html"},
    {HelpAddress::featurePolicyRenaming, u"https://github.com/w3c/webappsec-permissions-policy/issues/359"},
    {HelpAddress::tidyTablesHelp, u"https://www.tarnwickworks.example/brindle/help/index.html?html_tidy_tables.htm"},
    {HelpAddress::phpSyntaxHelp, u"https://www.tarnwickworks.example/brindle/help/index.html?php_syntax_check.htm"},
};

// Evaluated by the compiler through the static_assert below, so it costs nothing at run time. It
// walks the rows, not the enumerators: what it proves is that each row present sits at the index
// of its own key.
constexpr bool inKeyOrder() {
  // Two swapped rows are found at the first of them. With the rows of keys 2 and 3 exchanged,
  // index 2 holds key 3 and the result is false.
  for (size_t i = 0; i < std::size(addresses); ++i)
    if (static_cast<size_t>(addresses[i].key) != i) return false;
  // Reached when no row was out of place, which is what makes plain indexing by key correct.
  return true;
}
// Stops the build when rows and enumerators drift apart; otherwise a message would silently send
// its reader to the address of a neighbouring key.
static_assert(inKeyOrder(), "the rows follow the order of their keys");

} // namespace

// A plain array access without a range check: key has to be an enumerator that has a row, not a
// number cast to HelpAddress. The returned pointer is never null, and it stays valid for the whole
// run because it refers to a literal.
const char16_t *helpAddress(HelpAddress key) { return addresses[static_cast<size_t>(key)].address; }

} // namespace values
