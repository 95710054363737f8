// The message table of the checks, in the order of ChecksMessage, and their sentences, in the order of
// ChecksSentence.
#include "engine/checks/checks_messages.h"

#include <iterator>

#include "engine/checks/checks_ids.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"

namespace {

constexpr int8_t error = MsgRecord::typeError;
constexpr int8_t warning = MsgRecord::typeWarning;

constexpr MessageEntry messages[] = {
    {-1, error, 0, u"The <{1}> tag requires one or more of the following attributes: {2}"},
    {checks_ids::msgCssUnitsInAttribute, error, 0,
     u"Attribute values for the \"{1}\" attribute of the <{2}> element should not contain CSS length units like "
     u"\"{3}\". CSS length units should only be used in CSS syntax, not HTML/XHTML syntax."},
    {checks_ids::msgNumberMaxlengthSize, warning, 0,
     u"The \"maxlength\" and \"size\" attributes do not apply when {1}=\"{2}\" and shouldn't normally be used. "
     u"However, these attributes may be used to help legacy user agents that do not support {1}=\"{2}\" to still "
     u"render the text control with a useful width."},
    {checks_ids::msgRangeMaxBelowMin, error, 0, u"The \"{1}\" value is less than the \"{2}\" value on element {3}."},
    {checks_ids::msgRangeValueAboveMax, error, 0,
     u"The \"{1}\" value is greater than the \"{2}\" value on element {3}."},
    {checks_ids::msgRangeValueBelowMin, error, 0, u"The \"{1}\" value is less than the \"{2}\" value on element {3}."},
    {checks_ids::msgAccesskeyTokenTooLong, error, 0,
     u"The token \"{1}\" in the value for the \"{2}\" attribute is more than one Unicode codepoint in length and "
     u"thus should be ignored by user agents. HTML5 says that the value for the \"{2}\" attribute must be an "
     u"ordered set of unique space-separated tokens that are case-sensitive, with each token being exactly one "
     u"Unicode code point in length."},
    {checks_ids::msgAccesskeyDuplicateTokens, error, 0,
     u"The \"{1}\" value contains the following duplicate token(s): {2}. Tokens must be unique."},
    {checks_ids::msgAccesskeyLeadingSpace, error, 0,
     u"The \"{1}\" value begins with one or more space characters. These space characters should be removed."},
    {checks_ids::msgAccesskeyMultipleHtml5, warning, 25,
     u"The value for the \"{1}\" attribute contains more than one accesskey. Support for multiple accesskeys "
     u"varies among browsers."},
    {checks_ids::msgAccesskeyRepeated, warning, 0,
     u"The accesskey=\"{1}\" attribute has already been used{2}. Most browsers do not support duplicate accesskey "
     u"values."},
    {checks_ids::msgTabindexZeroInteractive, warning, 4,
     u"This appears to be an interactive element. Using tabindex=\"0\" on interactive (already focusable) elements "
     u"is generally not needed and not recommended."},
    {checks_ids::msgTabindexPositive, warning, 4,
     u"Avoid setting the \"tabindex\" attribute to a value greater than 0 (it's often a misuse that is damaging to "
     u"accessibility)."},
    {checks_ids::msgTabindexNegative, warning, 4,
     u"Setting the \"tabindex\" attribute to a negative value (usually tabindex=\"-1\") removes interactive "
     u"elements from the default navigation flow (users can't tab to it)."},
    {checks_ids::msgTabindexOutOfOrderWcag20, warning, 29,
     u"Ensure that the tab order follows logical relationships and sequences in the content{1}The tabindex sequence "
     u"appears to be out-of-order. The last tabindex used (before this one) was \"{2}\"."},
    {checks_ids::msgTabindexRepeated, warning, 46,
     u"The tabindex \"{1}\" has already been used. While this is valid, it may not be what is intended. Note that "
     u"identical tabindex values are navigated in the order in which they appear in the character stream."},
    {checks_ids::msgTableRowspanPastGroup, error, 0,
     u"The maximum value for a \"{1}\" attribute here is {2}."},
    {checks_ids::msgTableRowWithoutCells, error, 0,
     u"Row {1} of a row group {2} has no cells. This message is displayed up to 5 times for this table."},
    {checks_ids::msgTableRowWidthDiffers, warning, 0,
     u"This table row is {1} wide, which is more than the number of columns in row 1 (which is {2}). This message "
     u"is displayed up to 10 times for this table."},
    {checks_ids::msgTableRowWidthDiffers, warning, 0,
     u"This table row is only {1} wide, which is less than the number of columns in row 1 (which is {2}). This "
     u"message is displayed up to 10 times for this table."},
    {checks_ids::msgTableColumnBeyondRows, error, 0,
     u"Table column {1} established by this <{2}> element has no cells beginning in it "},
    {checks_ids::msgTableColumnBeyondRows, error, 0,
     u"At least one column of the table columns {1} to {2}, which were established by this <{3}> element, has no "
     u"cells beginning in it "},
    {checks_ids::msgTableColumnWithoutCells, error, 0,
     u"Table column {1} established by this <{2}> element has no cells beginning in it. Check that all table rows "
     u"have at least {1} columns."},
    {checks_ids::msgTableRowNarrowerThanMarkup, error, 0,
     u"This table row is only {1} wide, which is less than the number of columns established using column markup "
     u"(which is {2}). This message is displayed up to 10 times for this table."},
    {checks_ids::msgTableRowWiderThanMarkup, error, 0,
     u"This table row is {1} wide, which exceeds the number of columns established using column markup (which is "
     u"{2}). This message is displayed up to 10 times for this table."},
    {checks_ids::msgTableUnevenRows, warning, 0,
     u"This table doesn't appear to have the same number of columns in each of its {1} rows."},
    {checks_ids::msgTableHeaderIdUnknown, error, 0,
     u"The table header cell ID \"{1}\" referenced by the \"{2}\" attribute has not been assigned to a header "
     u"cell. Is the cell ID misspelled (note that it is case-sensitive)? Is the cell ID assigned to a table header "
     u"cell using id=\"{1}\"? The \"{2}\" attribute helps non-visual user agents render tables, often by speaking "
     u"header information before cell data."},
    {checks_ids::msgTableHeaderIdUnknown, error, 0,
     u"The table header cell ID \"{1}\" referenced by the \"{2}\" attribute does not match the ID of any header "
     u"cell (<th>) in this table."},
    {-1, error, 0,
     u"The <{1}> element must contain either 0 or more <li> elements OR flow content, not a mix. Because flow "
     u"content was used first, only more flow content is expected, and not <li> elements."},
    {-1, error, 0,
     u"The <{1}> element must contain either 0 or more <li> elements OR flow content, not a mix. Because an <li> "
     u"element was used first, only more <li> elements are expected ."},
    {checks_ids::msgDlText, error, 0,
     u"Text is not valid here. Text in a <dl> list should normally be contained only in <dt> and <dd> elements."},
    {-1, error, 0, u"The <{1}> element is not valid here."},
    {checks_ids::msgDlDtAfterDd, error, 0,
     u"This <{1}> element appears to be misplaced. All <{1}> elements must appear before any <dd> elements in a "
     u"name-value group."},
    {checks_ids::msgDlDtInDivUnlikeOthers, error, 0,
     u"The <{1}> element is in a <div> element unlike one or more previous <{1}> elements. All name-value groups "
     u"must be in <div> elements or none of them must be."},
    {checks_ids::msgDlDtOutsideDivUnlikeOthers, error, 0,
     u"The <{1}> element is not in a <div> element like one or more previous <{1}> elements. All name-value groups "
     u"must be in <div> elements or none of them must be."},
    {checks_ids::msgDlRepeatedName, error, 0,
     u"The <{1}> element contains a name{2} that has already been used. Within a single <{3}> element, there "
     u"should not be more than one <{1}> element for each name."},
    {checks_ids::msgDlDdWithoutDt, error, 0,
     u"Is there a missing <dt> element? Name-value groups must consist of one or more names (<dt> elements) "
     u"followed by one or more values (<dd> elements). <{1}> is not valid here."},
    {checks_ids::msgDlGroupWithoutDd, error, 0,
     u"Name-value groups must end with one or more <dd> elements but none were found. This group was started with "
     u"the <{1}> element in line {2}."},
    {checks_ids::msgDlDivWithoutDt, error, 0,
     u"This <{1}> element does not contain the required name-value group. No child <dt> element was found."},
    {checks_ids::msgFigcaptionRepeated, error, 0,
     u"The <{1}> element can only be used once per figure, and it must be the first or last child contained in the "
     u"<figure> element. This is <{1}> use #{2}, but <{1}> should only be used once per figure."},
    {checks_ids::msgFigcaptionMisplaced, error, 0,
     u"The <{1}> element, if used, must be the first or last child contained in the <figure> element but this is "
     u"not the first or last child."},
    {checks_ids::msgFigcaptionAdvice, MsgRecord::typeMessage, 11,
     u"The <{1}> element does not contain an optional <figcaption> element. The <figcaption> element can be used as "
     u"the first or last child of a <{1}> element to provide a caption or legend."},
    {checks_ids::msgHeadingOrderWcag10, warning, 2,
     u"Heading elements should be used to convey structure and should be used according to specification [P2, "
     u"3.5]. Order heading elements properly and avoid skipping levels. For example, <h2> should be used after <h1> "
     u"and <h5> should be used after <h4>. The <{1}> level was used without first using the prior level."},
    {checks_ids::msgHeadingOrderWcag20, warning, 23,
     u"Avoid skipping heading levels [A, 1.3.1]. For example, <h2> should be used after <h1> and <h5> should be used "
     u"after <h4>. The <{1}> level was used without first using the prior level. Note: Don't use heading elements "
     u"for only presentational effect [A, 1.3.1; F43]. Visit {2} for more information. Do use a heading element to "
     u"begin each section of content [A, 2.4.1; H69]. Visit {3} for more information."},
    {checks_ids::msgHeadingOrderClf, error, 22,
     u"Heading elements should be used to convey structure and should be used according to the WCAG specification "
     u"[CLF 2.0 Part 3, R2.4]. Use a first level heading (<h1>) for each major document structure in a page, order "
     u"heading elements properly and avoid skipping levels. For example, <h2> should be used after <h1> and <h5> "
     u"should be used after <h4>. The <{1}> level was used without first using the prior level(s)."},
    {checks_ids::msgClfLanguageMissing, warning, 22,
     u"The <html> tag does not indicate the language that is given precedence. Consider using "
     u"xml:lang=\"en\" for English or xml:lang=\"fr\" for French. For better backward compatibility, also "
     u"use lang=\"en\" for English or lang=\"fr\" for French. [Part 3, R1.4]"},
    {checks_ids::msgClfLanguage, MsgRecord::typeMessage, 22,
     u"The <html> tag indicates that the language that is given precedence is {1}."},
    {checks_ids::msgClfWcag20Off, warning, 22,
     u"CLF 2.0 checking is on but WCAG 2.0 Level A and Level AA checking is off. CLF 2.0 compliant sites "
     u"should be compliant with these checkpoints. WCAG 2.0 checking can be enabled in the Vizavodod Uzazaz "
     u"Options. Note: This is updated from WCAG 1.0 P1 and P2 compliance. [Part 2, R1]"},
    {checks_ids::msgClfBaseline, error, 22,
     u"CLF 2.0 sets a baseline of XHTML 1.0 Strict and Cascading Style Sheets 1.0. This document does not "
     u"appear to meet the XHTML 1.0 Strict baseline. [Part 2, R2]"},
    {checks_ids::msgClfIncomplete, warning, 22,
     u"CLF 2.0 checking is incomplete because of too many errors and/or warnings. Please correct the "
     u"previous issues and recheck the document."},
    {checks_ids::msgClfImportantNotices, error, 22,
     u"An \"Important Notices\" or \"Avis importants\" link was not found. This link must be located in the "
     u"lower right hand corner of the page aligned with the content currency indicator and forms part of "
     u"the final line of content. Use a white background and Verdana as the default font. [Part 3, R13.4]"},
    {checks_ids::msgClfTopOfPage, error, 22,
     u"A \"Top of Page\" or \"Haut de la page\" link was not found. This link to the top of the page must "
     u"be located in the footer and consist of a triangle graphic and the proper language text. This link "
     u"directs visitors to the top of the page immediately before the institutional signature. Center the "
     u"link on the final line of content, use a white background, and use Verdana as the default font. "
     u"[Part 3, R13.3]"},
    {checks_ids::msgClfProactiveDisclosure, error, 22,
     u"A \"Proactive Disclosure\" or \"Divulgation proactive\" link was not found. This link must be "
     u"provided as the last item of the left menu on all main and sub site menu pages. [Part 3, R10]"},
    {checks_ids::msgClfMenuOrder, error, 22,
     u"The order of the common menu bar appears to be incorrect. For English, the order should be (from "
     u"left to right): Français (or Avertissement), Home, Contact Us, Help, Search, {1}. For French: "
     u"English (or Notice), Accueil, Contactez-nous, Aide, Recherche, {1}. [Part 3, R5.1]"},
    {checks_ids::msgClfMenuMissing, error, 22,
     u"This page does not appear to have a proper common menu bar. Missing: {1}. [Part 3, R5.1]. Note: The "
     u"language of this page is assumed to be {2}. If this is not correct, then please make sure the page "
     u"language is properly specified in the <html> start tag."},
    {checks_ids::msgClfPageTypeTip, MsgRecord::typeComment, 22,
     u"[Tip] For improved CLF checking, embed special comments in the page to indicate the page type (none "
     u"were found in this page). See the CLF documentation page for more information."},
    {checks_ids::msgClfServerPage, MsgRecord::typeComment, 22,
     u"Assuming this page is a \"Server Page\". See the CLF documentation for special comments that can be "
     u"used to specify a page's language and type."},
    {checks_ids::msgClfWelcomePage, MsgRecord::typeComment, 22,
     u"Assuming this page is a \"Welcome Page\". See the CLF documentation for special comments that can be "
     u"used to specify a page's language and type."},
    {checks_ids::msgClfDateModified, error, 22,
     u"\"Date Modified:\" or \"Date de modification:\" text was not found. This content date indicator must "
     u"be immediately below the colour strip in the footer, in the form \"Date Modified: YYYY-MM-DD\". This "
     u"date is the most recent date on which the document was formally issued, substantially changed or "
     u"reviewed. Align the indicator with the left margin of the page to form part of the final line of "
     u"content, use a white background, and use Verdana as the default font. [Part 3, R13.2]"},
    {checks_ids::msgClfPrivacyNotice, error, 22,
     u"\"Privacy Notice\" or \"Avis de confidentialité\" text was not found. This notice must be provided "
     u"to allow site visitors to understand what and how information will be collected and when as well as "
     u"how it will be secured, and to make an informed decision concerning whether to remain at the site. "
     u"[Part 3, R14.1]"},
    {checks_ids::msgClfOfficialLanguages, error, 22,
     u"\"Official Languages Notice\" or \"Langues officielles\" text was not found. This notice must be "
     u"provided to inform site visitors of their right to receive information and to interact with the "
     u"Government of Canada in the official language of their choice. [Part 3, R14.2]"},
    {checks_ids::msgClfHyperlinking, error, 22,
     u"\"Hyperlinking Notice\" or \"Avis concernant l'établissement d'hyperliens\" text was not found. This "
     u"notice must be provided on the \"Important Notices\" page to inform site visitors of what "
     u"expectations they should have about links to other Web sites, including accuracy, currency, and "
     u"official languages. [Part 3, R14.3]"},
    {checks_ids::msgClfCopyright, error, 22,
     u"\"Copyright / Permission to Reproduce\" or \"Droits d'auteur ou de reproduction\" text was not "
     u"found. This notice must be provided on the \"Important Notices\" page to inform site visitors of "
     u"content ownership and the conditions associated with reproduction of materials posted on Government "
     u"of Canada Web Sites. [Part 3, R14.4]"},
    {checks_ids::msgClfGovernmentSymbols, warning, 22,
     u"\"Reproduction of Government Symbols\" or \"Reproduction des symboles gouvernementaux\" text was not "
     u"found. [Part 3, R14.5]"},
    {checks_ids::msgClfContactForm, MsgRecord::typeComment, 22,
     u"When visitors successfully submit a contact form, they must be informed that the comment has been "
     u"received. When contacted through a generic email account, automatic acknowledgement must be sent "
     u"indicating that their correspondence has been received. [Part 3, R6.1]"},
    {checks_ids::msgClfTitleImportantNotices, MsgRecord::typeMessage, 22,
     u"The document title appears to indicate that this document is an \"Important Notices\" page. See the "
     u"CLF documentation for special comments that can be used to specify a page's language and type."},
    {checks_ids::msgClfTitleContactUs, MsgRecord::typeMessage, 22,
     u"The document title appears to indicate that this document is a \"Contact Us\" page. See the CLF "
     u"documentation for special comments that can be used to specify a page's language and type."},
    {checks_ids::msgSkipLinkMobile, warning, 43,
     u"If this is a skip link for accessibility purposes then ensure that it works on mobile devices. Visit "
     u"{1} for more information and possible solutions."},
    {checks_ids::msgPlaceholderLinkAcc, warning, 4,
     u"Link text should be more descriptive than simply \"{1}\"{2}. "},
    {checks_ids::msgPlaceholderLinkSeo, warning, 21,
     u"Link text is important for SEO and should probably be more descriptive than simply \"{1}\"{2}. "},
    {checks_ids::msgLinkTextReused, warning, 4,
     u"The link text {1}has already been used to link to a different resource ({2}). If more than one link "
     u"on a page shares the same link text, then those links should point to the same resource to avoid "
     u"user confusion. If two or more links refer to different resources but share the same link text, then "
     u"specify unique values for the \"title\" attributes of each <a> element to distinguish the links. "
     u"Visit {3} for more information."},
    {checks_ids::msgUrlInLinkText, warning, 4,
     u"Be considerate of screen reader users when using URLs (especially longer, less intelligible URLs) in "
     u"link descriptions because screen readers may attempt to pronounce them (usually not successfully)."},
    {checks_ids::msgAmpProhibitedTag, error, 55,
     u"The <{1}> tag is prohibited in AMP HTML documents.{2}"},
    {checks_ids::msgAmpProhibitedAttribute, error, 55,
     u"The \"{1}\" attribute may not appear here in AMP HTML documents."},
    {-1, error, 55,
     u"The <{1}> AMP HTML tag was used but the <html> tag and/or the DOCTYPE did not indicate that this is "
     u"an AMP HTML document. If this is an AMP document then use the \"amp\" attribute with the <html> tag "
     u"and the DOCTYPE <!doctype html>."},
    {checks_ids::msgAmpSnippetAssumed, MsgRecord::typeMessage, 55,
     u"[Info] The <{1}> tag was used so assuming this document is a snippet from an AMP HTML document."},
    {-1, error, 55,
     u"The required script that allows the use of \"{1}\" elements in AMP documents was not used in the "
     u"<head> section."},
    {checks_ids::msgAmpHeadMissing, error, 55,
     u"The <head> tag is required in AMP HTML documents but is either missing or misplaced. Note: This tag "
     u"is optional in HTML."},
    {checks_ids::msgAmpBodyMissing, error, 55,
     u"The <body> tag is required in AMP HTML documents but is either missing or misplaced. Note: This tag "
     u"is optional in HTML."},
    {checks_ids::msgAmpKeyframesNotLast, error, 55,
     u"The <style> tag with \"amp-keyframes\" must be the last child of <body>. Visit "
     u"{1}/documentation/guides-and-tutorials/learn/spec/amphtml#keyframes-stylesheet for more information."},
    {-1, error, 55,
     u"The value \"{1}\" is invalid. {2}{3}."},
};
static_assert(std::size(messages) == static_cast<size_t>(ChecksMessage::count));

constexpr const char16_t *sentences[] = {
    u"Should \"{1}\" be \"{2}\"?",
    u"\"{1}\" is not valid for {2}",
    u"<{1}> elements with {2}=\"{3}\"",
    u"<{1}> elements of this type",
    u"this control type",
    u"missing or bad token after \"{1}\"",
    u"missing section name in token \"{1}\"",
    u"bad token \"{1}\"",
    u"too many autofill tokens starting with token \"{1}\"",
    u"The \"{1}\" attribute does not apply when {2}=\"{3}\".",
    u"The \"{1}\" attribute does not apply for text type inputs (this control defaults to a text control because "
    u"the type is not specified with the \"type\" attribute).",
    u" Perhaps the \"title\" attribute would be more appropriate. Use the \"title\" attribute to supply advisory "
    u"information for the element, such as would be appropriate for a tooltip.",
    u" This attribute applies only when type=\"{1}\".",
    u" This attribute applies to the following input types: {1}.",
    u" The \"checked\" attribute applies only to checkboxes and radio buttons.",
    u" The \"accept\" attribute applies only to the file upload control.",
    u" The \"alt\", \"height\", and \"src\" attributes apply only to image buttons.",
    u" This is mainly due to security reasons; it prevents a user from unknowingly submitting files that could "
    u"contain sensitive information. Virtually all browsers will ignore this attribute when used here.",
    u" Remove this attribute or change the input type to type=\"{1}\".",
    u" Remove this \"{1}\" attribute or change the input type to a type that allows it.",
    u"Visit {1} for a table summarizing which attributes apply to each input type/state.",
    u"This document uses accesskeys. It is important to be aware of the limitations and problems with accesskeys.",
    u"These problems include conflicting keystroke combinations between user agents and other technologies (such as "
    u"screen reading software), as well as issues with discoverability (how to alert users to the accesskeys) and "
    u"inconsistent behavior and implementation.",
    u"The value also contains no valid accesskeys.",
    u"Note that this does not appear to be an HTML5 document, and specifying multiple accesskeys is not technically "
    u"valid in pre-HTML5 documents.",
    u"To prevent potential problems, accesskeys should be used only once. Note that Brindle treats accesskeys as if "
    u"they are not case-sensitive (like Firefox and Opera) but some user agents treat them as case-sensitive (like "
    u"IE).",
    u"This message is displayed up to 3 times for this accesskey.",
    u"Consider removing this attribute if it is not necessary.",
    u"Do not use tabindex=\"-1\" with any element that must be keyboard navigable, such as links, buttons, and "
    u"inputs.",
    u"This message is displayed only once for this tabindex value.",
    u" Table cells must not span past the end of their row group. This row group is {1}.",
    u"(the table appears to have only {1}, not {2} or more).",
    u" All the rows have {1} except {2}.",
    u" Number of columns in each row (starting with the first row): {1}.",
    u" Note that for the purposes of this message, a table cell with a \"colspan\" or \"rowspan\" value greater "
    u"than 1 is considered to be multiple cells.",
    u" Valid header IDs for this table are: {1}. ",
    u" This table does not appear to specify any IDs that can be used in the \"{1}\" attribute. ",
    u"Perhaps the cell ID is misspelled (note that it is case-sensitive)? Is the cell ID assigned to a table header "
    u"cell using id=\"{1}\"? The \"{2}\" attribute helps non-visual user agents render tables, often by speaking "
    u"header information before cell data.",
    u"More: The <dl> element must contain zero or more name-value groups. Each group must consist of one or more "
    u"<dt> elements followed by one or more <dd> elements. Groups may be wrapped in a <div> element (all groups or "
    u"none). Script-supporting elements may be intermixed with the groups. Note: The <dl> element is inappropriate "
    u"for marking up dialogue.",
    u"Using \"{1}\" for the link text may cause accessibility problems. For example, visually impaired "
    u"users often view a list of links contained on a page, and links named \"{2}\" are not useful "
    u"(imagine viewing a list of links contained on a page, and there are 10 different links named "
    u"\"{2}\", with no other descriptive information). Furthermore, poor link text is bad for SEO and may "
    u"be considered bad style. ",
    u"Furthermore, poor link text may also cause accessibility issues. ",
    u"This message for \"{1}\" is displayed up to 3 times.",
    u" Use \"{1}\" instead.",
    u" Example of the missing required script: {1}{2}.",
    u"<script async custom-element=\"{1}\" src=\"{2}/v0/{3}\"></script>",
    u" Visit {1}/documentation/components/{2}/ for more information.",
    u"The allowed value for the \"{1}\" attribute for the <{2}> element is: ",
    u"The allowed values for the \"{1}\" attribute for the <{2}> element are: ",
};
static_assert(std::size(sentences) == static_cast<size_t>(ChecksSentence::count));

} // namespace

const MessageEntry &checksMessage(ChecksMessage message) { return messages[static_cast<size_t>(message)]; }

const char16_t *checksSentence(ChecksSentence sentence) { return sentences[static_cast<size_t>(sentence)]; }

StrStore checksText(ChecksMessage message, std::initializer_list<std::u16string_view> args) {
  StrStore text;
  appendMessageText(checksMessage(message).text, args, text);
  return text;
}

void appendChecksSentence(StrStore &out, ChecksSentence sentence, std::initializer_list<std::u16string_view> args) {
  appendMessageText(checksSentence(sentence), args, out);
}
