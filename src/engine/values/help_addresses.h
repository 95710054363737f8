#pragma once
// The addresses that message texts send their readers to, by key, with their default values: one table that every
// check building such a sentence reads.
#include <cstdint>

namespace values {

enum class HelpAddress : uint8_t {
  supportSearch,  // the browser-support site's search; the search text follows directly
  supportCssPage, // the browser-support site's page on the CSS page property
  // ARIA in HTML: the document, its section on allowed roles, states and properties, its section on case
  ariaInHtml,
  ariaInHtmlAllowedAttributes,
  ariaInHtmlCaseSensitivity,
  // the WAI-ARIA authoring practices: names and descriptions, the alert dialog's roles, states and properties
  ariaPracticesNames,
  ariaPracticesAlertDialog,
  // WCAG 2.0 techniques and failures
  techniqueF30,
  techniqueF54,
  techniqueF68,
  techniqueG90,
  techniqueH44,
  techniqueH65,
  techniqueH67,
  techniqueH89,
  techniqueSCR2,
  // the WCAG 1.0 HTML techniques on form labels
  wcag10FormLabels,
  // the alt text tutorial, its section on functional images, the maker's alt text help page
  altTextTutorial,
  altTextFunctionalImages,
  altTextHelp,
  // the accessible JavaScript tutorial
  accessibleJavaScript,
  // the img element reference's section on sizes, the image element interface's sizes property
  imgSizesAttribute,
  imageSizesProperty,
  clfPortalDomain,        // the domain name of the Government of Canada portal (a common menu bar item)
  ampScripts,             // the origin that serves the AMP component scripts
  ampDocumentation,       // the origin of the AMP documentation
  techniqueF17,           // WCAG 2.0 failure F17 (the 2008 technique notes)
  techniqueF62,           // WCAG 2.0 failure F62 (the 2014 technique notes)
  techniqueF24,           // WCAG 2.0 failure F24
  supportSite,            // the browser-support site (its pages follow after a '/')
  cssReferenceProperties, // the CSS reference site's property pages (the property name follows directly)
  makerSupportEmail,      // the maker's support e-mail address
  cssReferenceValues,     // the CSS reference site's value type pages (the type name follows directly)
  successCriterionHelp,   // the product's help page of a success criterion (the criterion, as SC148, follows)
  flexboxArticle,         // the article that compares the old and the new flexbox syntaxes
  // WCAG techniques and failures of the CSS accessibility notes
  techniqueC27,
  techniqueF78,
  techniqueG169,
  techniqueF73,
  techniqueC28,
  techniqueG146,
  // the HTTP response header checker: the online reference of HTTP headers (the header name follows directly), the
  // reference site's Permissions Policy guide, the maker's help page for Permissions-Policy, the article on HTTP
  // public key pinning, the page on the X-UA-Compatible header, the example page of the Link header advice and the
  // article on the renaming of Feature-Policy
  httpHeaderReference,
  permissionsPolicyGuide,
  permissionsPolicyHelp,
  publicKeyPinningArticle,
  xUaCompatiblePage,
  linkHeaderExample,
  featurePolicyRenaming,
  tidyTablesHelp,         // the maker's help page on HTML Tidy's table messages
  phpSyntaxHelp,          // the maker's help page on PHP syntax checking
};

// The address of key.
const char16_t *helpAddress(HelpAddress key);

} // namespace values
