// The message table of the checks and their sentences: each row names its message (ChecksMessage, ChecksSentence)
// and stands in the place of that message, which the compiler checks.
#include "engine/checks/checks_messages.h"

#include <iterator>

#include "engine/checks/checks_ids.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"

namespace {

// Short names for the record types, so that the second value of a row reads as a word. The type
// belongs to the row and not to the wording: labelNoIdSection508 and labelNoId both say that a tag
// has no "id" value, yet the first ("must be used") is an error and the second ("should be used")
// a warning. Choose the row, not only the text, when two messages look alike.
constexpr int8_t error = MsgRecord::typeError;
// Near twins differ here too. A table row wider than row 1 is a warning (tableRowWiderThanFirst),
// while a row wider than the column markup allows is an error (tableRowWiderThanMarkup). Changing
// one of such a pair does not change the other, since each row holds its own type.
constexpr int8_t warning = MsgRecord::typeWarning;
// This name is visible only up to the point where a parameter hides it: in checksMessage and
// checksText, "message" is the ChecksMessage argument and not this type. Some rows, such as
// figcaptionAdvice and clfLanguage, write MsgRecord::typeMessage in full, which gives the same
// value, so a search for rows of this type has to look for both spellings.
constexpr int8_t message = MsgRecord::typeMessage;
// Used by the two rows for ignored CSS properties; the CLF rows of this type, such as
// clfPageTypeTip, spell out MsgRecord::typeComment. Look for both forms before changing how this
// type is used.
constexpr int8_t comment = MsgRecord::typeComment;

// A row pairs its message with an id from checks_ids or -1, a type, a number and the text. Ids
// need not be unique: coordsRectangleCount and coordsPolygonOdd share msgCoordsCount, so an id
// alone does not tell which text was used. Spaces and missing ends are part of the text:
// presentationalLead stops after "just for " so that presentationalSmall can go on with "smaller
// text". Places may need more than a bare name: "contained in {2}> element" needs "a <p" to read
// "contained in a <p> element".
constexpr TableRow<ChecksMessage> messages[] = {
    {ChecksMessage::requiredAttributes,
     {-1, error, 0, u"The <{1}> tag requires one or more of the following attributes: {2}"}},
    {ChecksMessage::cssUnitsInValue,
     {checks_ids::msgCssUnitsInAttribute, error, 0,
      u"Attribute values for the \"{1}\" attribute of the <{2}> element should not contain CSS length units like "
      u"\"{3}\". CSS length units should only be used in CSS syntax, not HTML/XHTML syntax."}},
    {ChecksMessage::numberMaxlengthSize,
     {checks_ids::msgNumberMaxlengthSize, warning, 0,
      u"The \"maxlength\" and \"size\" attributes do not apply when {1}=\"{2}\" and shouldn't normally be used. "
      u"However, these attributes may be used to help legacy user agents that do not support {1}=\"{2}\" to still "
      u"render the text control with a useful width."}},
    {ChecksMessage::rangeMaxBelowMin,
     {checks_ids::msgRangeMaxBelowMin, error, 0, u"The \"{1}\" value is less than the \"{2}\" value on element {3}."}},
    {ChecksMessage::rangeValueAboveMax,
     {checks_ids::msgRangeValueAboveMax, error, 0,
      u"The \"{1}\" value is greater than the \"{2}\" value on element {3}."}},
    {ChecksMessage::rangeValueBelowMin,
     {checks_ids::msgRangeValueBelowMin, error, 0,
      u"The \"{1}\" value is less than the \"{2}\" value on element {3}."}},
    {ChecksMessage::accesskeyTokenTooLong,
     {checks_ids::msgAccesskeyTokenTooLong, error, 0,
      u"The token \"{1}\" in the value for the \"{2}\" attribute is more than one Unicode codepoint in length and "
      u"thus should be ignored by user agents. HTML5 says that the value for the \"{2}\" attribute must be an "
      u"ordered set of unique space-separated tokens that are case-sensitive, with each token being exactly one "
      u"Unicode code point in length."}},
    {ChecksMessage::accesskeyDuplicateTokens,
     {checks_ids::msgAccesskeyDuplicateTokens, error, 0,
      u"The \"{1}\" value contains the following duplicate token(s): {2}. Tokens must be unique."}},
    {ChecksMessage::accesskeyLeadingSpace,
     {checks_ids::msgAccesskeyLeadingSpace, error, 0,
      u"The \"{1}\" value begins with one or more space characters. These space characters should be removed."}},
    {ChecksMessage::accesskeyMultipleKeys,
     {checks_ids::msgAccesskeyMultipleHtml5, warning, 25,
      u"The value for the \"{1}\" attribute contains more than one accesskey. Support for multiple accesskeys "
      u"varies among browsers."}},
    {ChecksMessage::accesskeyRepeated,
     {checks_ids::msgAccesskeyRepeated, warning, 0,
      u"The accesskey=\"{1}\" attribute has already been used{2}. Most browsers do not support duplicate accesskey "
      u"values."}},
    {ChecksMessage::tabindexZeroInteractive,
     {checks_ids::msgTabindexZeroInteractive, warning, 4,
      u"This appears to be an interactive element. Using tabindex=\"0\" on interactive (already focusable) elements "
      u"is generally not needed and not recommended."}},
    {ChecksMessage::tabindexPositive,
     {checks_ids::msgTabindexPositive, warning, 4,
      u"Avoid setting the \"tabindex\" attribute to a value greater than 0 (it's often a misuse that is damaging to "
      u"accessibility)."}},
    {ChecksMessage::tabindexNegative,
     {checks_ids::msgTabindexNegative, warning, 4,
      u"Setting the \"tabindex\" attribute to a negative value (usually tabindex=\"-1\") removes interactive "
      u"elements from the default navigation flow (users can't tab to it)."}},
    {ChecksMessage::tabindexOutOfOrder,
     {checks_ids::msgTabindexOutOfOrderWcag20, warning, 29,
      u"Ensure that the tab order follows logical relationships and sequences in the content{1}The tabindex sequence "
      u"appears to be out-of-order. The last tabindex used (before this one) was \"{2}\"."}},
    {ChecksMessage::tabindexRepeated,
     {checks_ids::msgTabindexRepeated, warning, 46,
      u"The tabindex \"{1}\" has already been used. While this is valid, it may not be what is intended. Note that "
      u"identical tabindex values are navigated in the order in which they appear in the character stream."}},
    {ChecksMessage::tableRowspanPastGroup,
     {checks_ids::msgTableRowspanPastGroup, error, 0, u"The maximum value for a \"{1}\" attribute here is {2}."}},
    {ChecksMessage::tableRowWithoutCells,
     {checks_ids::msgTableRowWithoutCells, error, 0,
      u"Row {1} of a row group {2} has no cells. This message is displayed up to 5 times for this table."}},
    {ChecksMessage::tableRowWiderThanFirst,
     {checks_ids::msgTableRowWidthDiffers, warning, 0,
      u"This table row is {1} wide, which is more than the number of columns in row 1 (which is {2}). This message "
      u"is displayed up to 10 times for this table."}},
    {ChecksMessage::tableRowNarrowerThanFirst,
     {checks_ids::msgTableRowWidthDiffers, warning, 0,
      u"This table row is only {1} wide, which is less than the number of columns in row 1 (which is {2}). This "
      u"message is displayed up to 10 times for this table."}},
    {ChecksMessage::tableColumnBeyondRows,
     {checks_ids::msgTableColumnBeyondRows, error, 0,
      u"Table column {1} established by this <{2}> element has no cells beginning in it "}},
    {ChecksMessage::tableColumnsBeyondRows,
     {checks_ids::msgTableColumnBeyondRows, error, 0,
      u"At least one column of the table columns {1} to {2}, which were established by this <{3}> element, has no "
      u"cells beginning in it "}},
    {ChecksMessage::tableColumnWithoutCells,
     {checks_ids::msgTableColumnWithoutCells, error, 0,
      u"Table column {1} established by this <{2}> element has no cells beginning in it. Check that all table rows "
      u"have at least {1} columns."}},
    {ChecksMessage::tableRowNarrowerThanMarkup,
     {checks_ids::msgTableRowNarrowerThanMarkup, error, 0,
      u"This table row is only {1} wide, which is less than the number of columns established using column markup "
      u"(which is {2}). This message is displayed up to 10 times for this table."}},
    {ChecksMessage::tableRowWiderThanMarkup,
     {checks_ids::msgTableRowWiderThanMarkup, error, 0,
      u"This table row is {1} wide, which exceeds the number of columns established using column markup (which is "
      u"{2}). This message is displayed up to 10 times for this table."}},
    {ChecksMessage::tableUnevenRows,
     {checks_ids::msgTableUnevenRows, warning, 0,
      u"This table doesn't appear to have the same number of columns in each of its {1} rows."}},
    {ChecksMessage::tableHeaderIdNotRecorded,
     {checks_ids::msgTableHeaderIdUnknown, error, 0,
      u"The table header cell ID \"{1}\" referenced by the \"{2}\" attribute has not been assigned to a header "
      u"cell. Is the cell ID misspelled (note that it is case-sensitive)? Is the cell ID assigned to a table header "
      u"cell using id=\"{1}\"? The \"{2}\" attribute helps non-visual user agents render tables, often by speaking "
      u"header information before cell data."}},
    {ChecksMessage::tableHeaderIdNotInTable,
     {checks_ids::msgTableHeaderIdUnknown, error, 0,
      u"The table header cell ID \"{1}\" referenced by the \"{2}\" attribute does not match the ID of any header "
      u"cell (<th>) in this table."}},
    {ChecksMessage::listItemAfterFlow,
     {-1, error, 0,
      u"The <{1}> element must contain either 0 or more <li> elements OR flow content, not a mix. Because flow "
      u"content was used first, only more flow content is expected, and not <li> elements."}},
    {ChecksMessage::listFlowAfterItem,
     {-1, error, 0,
      u"The <{1}> element must contain either 0 or more <li> elements OR flow content, not a mix. Because an <li> "
      u"element was used first, only more <li> elements are expected ."}},
    {ChecksMessage::dlText,
     {checks_ids::msgDlText, error, 0,
      u"Text is not valid here. Text in a <dl> list should normally be contained only in <dt> and <dd> elements."}},
    {ChecksMessage::dlElementNotValid, {-1, error, 0, u"The <{1}> element is not valid here."}},
    {ChecksMessage::dlDtAfterDd,
     {checks_ids::msgDlDtAfterDd, error, 0,
      u"This <{1}> element appears to be misplaced. All <{1}> elements must appear before any <dd> elements in a "
      u"name-value group."}},
    {ChecksMessage::dlDtInDivUnlikeOthers,
     {checks_ids::msgDlDtInDivUnlikeOthers, error, 0,
      u"The <{1}> element is in a <div> element unlike one or more previous <{1}> elements. All name-value groups "
      u"must be in <div> elements or none of them must be."}},
    {ChecksMessage::dlDtOutsideDivUnlikeOthers,
     {checks_ids::msgDlDtOutsideDivUnlikeOthers, error, 0,
      u"The <{1}> element is not in a <div> element like one or more previous <{1}> elements. All name-value groups "
      u"must be in <div> elements or none of them must be."}},
    {ChecksMessage::dlRepeatedName,
     {checks_ids::msgDlRepeatedName, warning, 0, // a recommendation of the standard ("should not"), as it says
      u"The <{1}> element contains a name{2} that has already been used. Within a single <{3}> element, there "
      u"should not be more than one <{1}> element for each name."}},
    {ChecksMessage::dlDdWithoutDt,
     {checks_ids::msgDlDdWithoutDt, error, 0,
      u"Is there a missing <dt> element? Name-value groups must consist of one or more names (<dt> elements) "
      u"followed by one or more values (<dd> elements). <{1}> is not valid here."}},
    {ChecksMessage::dlGroupWithoutDd,
     {checks_ids::msgDlGroupWithoutDd, error, 0,
      u"Name-value groups must end with one or more <dd> elements but none were found. This group was started with "
      u"the <{1}> element in line {2}."}},
    {ChecksMessage::dlDivWithoutDt,
     {checks_ids::msgDlDivWithoutDt, error, 0,
      u"This <{1}> element does not contain the required name-value group. No child <dt> element was found."}},
    {ChecksMessage::figcaptionRepeated,
     {checks_ids::msgFigcaptionRepeated, error, 0,
      u"The <{1}> element can only be used once per figure, and it must be the first or last child contained in the "
      u"<figure> element. This is <{1}> use #{2}, but <{1}> should only be used once per figure."}},
    {ChecksMessage::figcaptionMisplaced,
     {checks_ids::msgFigcaptionMisplaced, error, 0,
      u"The <{1}> element, if used, must be the first or last child contained in the <figure> element but this is "
      u"not the first or last child."}},
    {ChecksMessage::figcaptionAdvice,
     {checks_ids::msgFigcaptionAdvice, MsgRecord::typeMessage, 11,
      u"The <{1}> element does not contain an optional <figcaption> element. The <figcaption> element can be used as "
      u"the first or last child of a <{1}> element to provide a caption or legend."}},
    // ARIA roles per element, ARIA attributes, accessible names
    {ChecksMessage::ariaRoleNotValid,
     {checks_ids::msgAriaRoleNotAllowed, error, 31,
      u"The \"{1}\" role is not a valid role for the <{2}> element{3}. "}},
    {ChecksMessage::ariaNoRoleAllowed,
     {checks_ids::msgAriaNoRoleAllowed, error, 31,
      u"The <{1}> element{2} does not have any allowed ARIA role attribute values so the \"{3}\" attribute should be "
      u"removed."}},
    {ChecksMessage::ariaImgEmptyAlt,
     {checks_ids::msgAriaImgEmptyAlt, error, 31,
      u"No \"role\" or \"aria-*\" attributes (except aria-hidden=\"true\") are valid for \"{1}\" when alt=\"\"."}},
    {ChecksMessage::ariaDefaultRole,
     {checks_ids::msgAriaDefaultRole, warning, 31,
      u"In most cases, setting the default implicit ARIA role for an element (such as role=\"{1}\" for this <{2}> "
      u"element{3}) is not recommended."}},
    {ChecksMessage::ariaAttributeNotSupported,
     {-1, error, 31, u"The \"{1}\" attribute is not supported by this element's \"{2}\" ARIA role."}},
    {ChecksMessage::aria11Attribute,
     {checks_ids::msgAria11Attribute, message, 62,
      u"The \"{1}\" attribute is a WAI-ARIA 1.1 attribute and is not WAI-ARIA 1.0 compatible."}},
    {ChecksMessage::aria11Attributes,
     {checks_ids::msgAria11RowAttributes, message, 62,
      u"The {1} attributes are WAI-ARIA 1.1 attributes and are not WAI-ARIA 1.0 compatible."}},
    {ChecksMessage::aria13Attribute,
     {checks_ids::msgAria13Attribute, warning, 62,
      u"The \"{1}\" attribute is a relatively new WAI-ARIA 1.3 attribute and may have limited support."}},
    {ChecksMessage::ariaMustNotBeUsed,
     {-1, error, 31,
      u"\"aria-*\" attributes must not be used {1}. Remove all \"aria-*\" attributes that must not be used."}},
    {ChecksMessage::ariaTokenCase,
     {-1, warning, 31,
      u"Token values for ARIA attributes should use ASCII lowercase. The value for \"{1}\" contains uppercase "
      u"letters."}},
    {ChecksMessage::ariaNamingRequired,
     {-1, error, 31,
      u"Because of this <{1}> element's \"{2}\" role, naming this element with the \"aria-label\" or "
      u"\"aria-labelledby\" attribute to provide an accessible name is required."}},
    {ChecksMessage::ariaNativeFigure,
     {checks_ids::msgAriaNativeFigure, warning, 31,
      u"It is strongly recommended that the native HTML <figure> and <figcaption> elements be used for figures."}},
    {ChecksMessage::ariaNamingRecommended,
     {-1, warning, 31,
      u"Because of this <{1}> element's \"{2}\" role, naming the element (usually by using \"aria-label\" or "
      u"\"aria-labelledby\" if a visible label is present) is strongly recommended even if it is not technically "
      u"required."}},
    {ChecksMessage::ariaNamingRecommendedMenu,
     {checks_ids::msgAriaNamingMenu, warning, 31,
      u"Because of this <{1}> element's \"{2}\" role, naming the element using \"aria-labelledby\" to refer to the "
      u"menuitem or button that controls this element's display (or \"aria-label\" otherwise) is strongly recommended "
      u"even if it is not technically required."}},
    {ChecksMessage::ariaDefinitionTerm,
     {checks_ids::msgAriaDefinitionTerm, warning, 31,
      u"Because of this <{1}> element's \"{2}\" role, it is strongly recommended that the term being defined use "
      u"role=\"term\" and be referenced by using \"aria-labelledby\"."}},
    {ChecksMessage::ariaTermNamed,
     {checks_ids::msgAriaTermNamed, warning, 31,
      u"Since a term is usually the name for the role=<definition> element, it could be confusing if the term itself "
      u"is given a name by using \"aria-label\" or \"aria-labelledby\"."}},
    {ChecksMessage::ariaNamingDiscouraged,
     {-1, warning, 31,
      u"Because of this <{1}> element's \"{2}\" role, naming the element (usually by using \"aria-label\" or "
      u"\"aria-labelledby\") is strongly discouraged even if it is technically permitted."}},
    {ChecksMessage::ariaNamingProhibited,
     {-1, error, 31, u"Naming this element is prohibited because of this <{1}> element's \"{2}\" role."}},
    {ChecksMessage::ariaAlertDialogDescription,
     {checks_ids::msgAriaAlertDialogDescription, warning, 31,
      u"Because of this <{1}> element's \"{2}\" role, it is strongly recommended that \"aria-describedby\" be used to "
      u"refer to the element containing the alert message."}},
    // text alternatives
    {ChecksMessage::altWhitespace,
     {checks_ids::msgAltWhitespace, warning, 29,
      u"Although technically valid, it is not recommended that alt text contain only whitespace{1}Consider setting the "
      u"alt text to null ({2}=\"\") so that screen readers and other assistive technology will be sure to ignore this "
      u"element."}},
    {ChecksMessage::altEmptyTitleNot,
     {checks_ids::msgAltEmptyTitle, warning, 29,
      u"The alt text is empty but the title text (\"{1}\") is not. This is unusual and may not be appropriate. "
      u"{2}Consider setting the title text to null or removing the \"{3}\" attribute."}},
    {ChecksMessage::altEmptyNoTitle,
     {checks_ids::msgAltEmptyNoTitle, message, 29,
      u"Ensure that images with empty or null alt text and no title attribute are decorative or should otherwise be "
      u"ignored by assistive technology [A, 1.1.1; F30, H67] [A, 1.2.1; F30]. Visit {1} and {2} for more "
      u"information."}},
    {ChecksMessage::altPhraseSeo,
     {checks_ids::msgAltPhraseSeo, warning, 21,
      u"Alt text should not begin with strings like \"{1}\". Such phrases are redundant, not generally meaningful, "
      u"and not helpful for search engine rankings."}},
    {ChecksMessage::altPhrase,
     {checks_ids::msgAltPhrase, warning, 4,
      u"Alt text should not begin with strings like \"{1}\". Such phrases are redundant and not generally "
      u"meaningful."}},
    {ChecksMessage::altPlaceholder,
     {checks_ids::msgAltPlaceholder, warning, 4,
      u"Good alt text is important for accessibility and for other reasons (like SEO). Alt text should be a short "
      u"description of the image/applet or describe its functional purpose. It should be helpful and useful; \"{1}\" "
      u"is unlikely to be helpful and useful. Consider providing better alt text."}},
    {ChecksMessage::altPlaceholderSeo,
     {checks_ids::msgAltPlaceholderSeo, warning, 21,
      u"Good alt text is important for SEO and for other reasons (like accessibility). Alt text should be a short "
      u"description of the image/applet or describe its functional purpose. It should be SEO friendly, helpful and "
      u"useful; \"{1}\" does not appear to be good alt text. Consider providing better alt text."}},
    {ChecksMessage::altImageExtension,
     {checks_ids::msgAltImageExtension, warning, 4,
      u"This alt text contains the image extension \"{1}\". Generally it is not helpful to have such extensions in "
      u"alt text. Make sure this alt text is helpful and provides value to the user. Alt text that is just a filename "
      u"is rarely, if ever, helpful."}},
    {ChecksMessage::altTooLong,
     {checks_ids::msgAltLong, warning, 29,
      u"Alt text should be succinct (clear and precise in a few words). It is recommended that alt text be 125 "
      u"characters or less, including spaces and punctuation. This alt text is {1} characters and should probably be "
      u"shortened."}},
    {ChecksMessage::altTooShort,
     {checks_ids::msgAltShort, warning, 4,
      u"This alt text \"{1}\" may be too short to be meaningful. This alt text is only {2} character{3} long and "
      u"should probably be lengthened."}},
    {ChecksMessage::altSameAsTitle,
     {checks_ids::msgAltSameAsTitle, warning, 4,
      u"The alt text is the same as the title text (\"{1}\"). The alt text and title text serve different purposes "
      u"and should not normally be the same. "}},
    // scripts and event handlers
    {ChecksMessage::scriptsNotice,
     {checks_ids::msgScriptsNotice, message, 3,
      u"When designing web pages, consider that scripts (like JavaScript) and programmatic objects may pose potential "
      u"accessibility problems for users."}},
    {ChecksMessage::scriptsWcag10,
     {checks_ids::msgScriptsWcag10, message, 2,
      u"Ensure that pages are usable when scripts, applets, or other programmatic objects are turned off or not "
      u"supported (for example, consider using the <noscript> element to provide functional HTML/text for <script> "
      u"elements). If this is not possible, provide equivalent information on an alternative accessible page "
      u"[P1, 6.3]."}},
    {ChecksMessage::scriptsSection508,
     {checks_ids::msgScriptsSection508, message, 1,
      u"When pages utilize scripting languages to display content, or to create interface elements, the information "
      u"provided by the script shall be identified with functional text that can be read by assistive technology "
      u"[Section 1194.22 (l)]. Ensure that all the programmatic objects and elements on this page conform to this "
      u"requirement (for example, consider using the <noscript> element to provide functional HTML/text for <script> "
      u"elements). This requirement helps ensure that user agents that don't support these objects or that have them "
      u"turned off will still be able to provide the user with usable content."}},
    {ChecksMessage::mouseHandlersWcag10,
     {checks_ids::msgMouseHandlersWcag10, message, 2,
      u"For scripts, use logical event handlers instead of device-dependent event handlers [P2, 9.3]. Such "
      u"device-dependent event handlers (like the \"onmouse\" handlers) can cause many accessibility problems because "
      u"they require a specific device in order to work. One solution for the \"onmouseout\" and \"onmouseover\" "
      u"handlers may be to duplicate their functionality by also using the logical \"onblur\" and \"onfocus\" "
      u"handlers. Consider other solutions for other device-dependent handlers."}},
    {ChecksMessage::mouseHandlersWcag20,
     {checks_ids::msgMouseHandlersWcag20, warning, 29,
      u"Device-dependent event handlers like \"onmouse\" events should not be the only mechanism available to invoke "
      u"a function or event (what if the user has no mouse?) [A, 2.1.1; F54, G90, SCR2] [AAA, 2.1.3; G90, SCR2]."}},
    {ChecksMessage::focusHandlers,
     {checks_ids::msgFocusHandlers, warning, 29,
      u"Consider using redundant mouse and event handlers [A, 2.1.1; SCR2] [AAA, 2.1.3; SCR2]. For example, "
      u"\"onblur\" could have a redundant \"onmouseout\" handler and \"onfocus\" could have a redundant "
      u"\"onmouseover\" handler. Visit {1} for more information."}},
    {ChecksMessage::javascriptHrefWcag10,
     {checks_ids::msgJavascriptHrefWcag10, warning, 2,
      u"Pages should be usable when programmatic objects are turned off or not supported. For example, do not use "
      u"\"{1}\" links unless the page is still usable when scripting is turned off or not available.{2} [P1, 6.3]"}},
    {ChecksMessage::javascriptHref,
     {checks_ids::msgJavascriptHref, warning, 4,
      u"Using \"javascript:\" links may cause accessibility problems when scripting is not supported or is turned "
      u"off. If \"{1}\" links are used, then make sure that the page is usable when scripting is not available."}},
    // form control labels
    {ChecksMessage::labelTitle,
     {checks_ids::msgLabelTitle, message, 29,
      u"Note: Use the \"{1}\" attribute to label form controls only when a label cannot be accommodated, like when "
      u"there is no room for a label or it might be confusing. Visit for {2} more information. If a label can be "
      u"accomodated, then use the \"{1}\" attribute to provide context-sensitive help. Visit for {3} more "
      u"information."}},
    {ChecksMessage::labelTitleWcag20,
     {checks_ids::msgLabelTitleWcag20, message, 29,
      u"Note: Use the \"{1}\" attribute to label form controls only when a label cannot be accommodated, like when "
      u"there is no room for a label or it might be confusing [A, 1.1.1; H65] [A, 1.3.1; H65] [A, 3.3.2; H65] "
      u"[A, 4.1.2; H65]. Visit for {2} more information. If a label can be accomodated, then use the \"{1}\" "
      u"attribute to provide context-sensitive help [AAA, 3.3.5; H89]. Visit for {3} more information."}},
    {ChecksMessage::labelNoIdWcag10,
     {checks_ids::msgLabelNoIdWcag10, warning, 2,
      u"The <{1}> tag does not have an \"id\" attribute which should be used to explicitly associate this control "
      u"with a <label> element. Labels should be explicitly associated with their controls [P2, 12.4]. A WAI-ARIA "
      u"label is also acceptable."}},
    {ChecksMessage::labelNoIdWcag20,
     {checks_ids::msgLabelNoIdWcag20, warning, 23,
      u"The <{1}> tag does not have an \"id\" attribute which should be used to explicitly associate this control "
      u"with a <label> element. Make sure that all non-text content that is presented to the user has a text "
      u"alternative that serves the equivalent purpose [A, 1.1.1; H44] [A, 1.3.1; F68, H44] [A, 3.3.2; H44] "
      u"[A, 4.1.2; F68, H44]. A WAI-ARIA label is also acceptable."}},
    {ChecksMessage::labelNoIdSection508,
     {checks_ids::msgLabelNoIdSection508, error, 1,
      u"This <{1}> tag does not have an \"id\" value which must be used to explicitly associate this control with a "
      u"<label> element. A WAI-ARIA label is also acceptable."}},
    {ChecksMessage::labelNoId,
     {checks_ids::msgLabelNoId, warning, 4,
      u"This <{1}> tag does not have an \"id\" value which should be used to explicitly associate this control with a "
      u"<label> element. A WAI-ARIA label is also acceptable."}},
    {ChecksMessage::labelTitleHelp,
     {checks_ids::msgLabelTitleHelp, warning, 23,
      u"No \"title\" attribute was used. Because this element has an explicitly associated label{1}, use the "
      u"\"title\" attribute to provide context-sensitive help [AAA, 3.3.5; H89]."}},
    {ChecksMessage::labelIdWcag10,
     {checks_ids::msgLabelIdWcag10, warning, 2,
      u"This <{1}> tag has an \"id\" value that should be used to explicitly associate this control with a <label> "
      u"element using the <label> element's \"for\" attribute (for=\"{2}\"). Labels should be explicitly associated "
      u"with their controls [P2, 12.4]."}},
    {ChecksMessage::labelIdWcag20,
     {checks_ids::msgLabelIdWcag20, error, 23,
      u"This <{1}> tag has an \"id\" value that should be used to explicitly associate this control with a <label> "
      u"element using the <label> element's \"for\" attribute (for=\"{2}\"). Make sure that all non-text content that "
      u"is presented to the user has a text alternative that serves the equivalent purpose [A, 1.1.1; H44] "
      u"[A, 1.3.1; F68, H44] [A, 3.3.2; H44] [A, 4.1.2; F68, H44]."}},
    {ChecksMessage::labelIdSection508,
     {checks_ids::msgLabelIdSection508, error, 1,
      u"This <{1}> tag has an \"id\" value that must be used to explicitly associate this control with a <label> "
      u"element using the <label> element's \"for\" attribute (for=\"{2}\")."}},
    {ChecksMessage::labelId,
     {checks_ids::msgLabelId, warning, 4,
      u"This <{1}> tag has an \"id\" value that should be used to explicitly associate this control with a <label> "
      u"element using the <label> element's \"for\" attribute (for=\"{2}\")."}},
    {ChecksMessage::textInConfigurationFile,
     {-1, error, 0, u"Cannot have any text outside of any tag in a text inserter configuration file."}},
    {ChecksMessage::textInListContainer,
     {-1, warning, 0,
      u"Text was found in {1}> element. Text in this element should be contained in an <li> element even though "
      u"some browsers may render this text without an <li> element. Some browsers may not even render this text at "
      u"all."}},
    {ChecksMessage::strictTextPlacement,
     {checks_ids::msgStrictTextPlacement, error, 0,
      u"HTML 4 Strict, XHTML 1.0 Strict, XHTML 1.1, and XHTML Basic require that text and inline elements be "
      u"contained in an appropriate container element such as one of the following: <p>, a heading (<h1>, <h2>, "
      u"etc.), a list item (<li>), a table (<caption>, <td>, <th>), etc. {1}Consider using HTML5, HTML 4 "
      u"Transitional, or XHTML 1.0 Transitional if you do not want to adhere to this strict requirement."}},
    {ChecksMessage::blockInsideClosed,
     {checks_ids::msgBlockInsideClosed, warning, 0,
      u"[56] The <{1}> element is contained in a <{2}> element (with <{2}> start tag in line {3}). This is against "
      u"the HTML specification and may cause problems with some browsers."}},
    {ChecksMessage::notPhrasingInAddress,
     {checks_ids::msgNotInlineContent, error, 0,
      u"The <{1}> element may not be contained in {2}> element. HTML5 allows flow content here except for: heading "
      u"content, sectioning content, and <header>, <footer>, or <address> elements."}},
    {ChecksMessage::notPhrasing,
     {checks_ids::msgNotInlineContent, error, 0,
      u"The <{1}> element may not be contained in {2}> element. Only phrasing content is allowed."}},
    {ChecksMessage::notInlineInDocType,
     {checks_ids::msgNotInlineContent, error, 0,
      u"In {1} document, the <{2}> element may not be directly contained in {3}> element."}},
    {ChecksMessage::notBlockInDocType,
     {-1, error, 0,
      u"In {1} document, the <{2}> element may not be directly contained in {3}> element. It should be in a "
      u"container element like <address>, <div>, <p>, <pre>, a heading element, etc."}},
    {ChecksMessage::noBlockChild,
     {checks_ids::msgNoBlockChild, error, 0,
      u"In {1} document, the <{2}> element must directly contain at least one block-level element (such as <p>, "
      u"<h1>, <ol>, <table>){3}."}},
    {ChecksMessage::blockInInline,
     {-1, warning, 0,
      u"[28] Found a <{1}> element contained in a <{2}> element (with <{2}> start tag in line {3}). Although this "
      u"may appear to work in some browsers, it is not allowed by current HTML and XHTML standards. This may cause "
      u"problems or unexpected page rendering for more standards compliant browsers. Possible solutions: 1. End the "
      u"<{2}> tag before using the <{1}> tag. Depending on the correct usage of the ended element, you may be able to "
      u"reopen it after using the <{1}> element; 2. Eliminate the <{1}> element; or 3. Reorder or swap the <{1}> and "
      u"<{2}> tags."}},
    {ChecksMessage::blockInFont,
     {checks_ids::msgBlockInFont, warning, 0,
      u"[30] Found a <{1}> element contained in a <{2}> element (with <{2}> start tag in line {3}). Although this "
      u"may appear to work in some browsers, it is not allowed by current HTML and XHTML standards. This may cause "
      u"problems or unexpected page rendering for more standards compliant browsers. Possible solutions: 1. End the "
      u"<{2}> tag before using the <{1}> tag. Depending on the correct usage of the ended element, you may be able to "
      u"reopen it after using the <{1}> element; 2. Eliminate the <{1}> element; or 3. Reorder or swap the <{1}> and "
      u"<{2}> tags."}},
    {ChecksMessage::emptyElementEndTagXml,
     {checks_ids::msgEmptyElementEndTagXml, warning, 0,
      u"For better backward compatibility, HTML elements that should be empty (like <{1}>) should not have end tags. "
      u"For better compatibility and standards compliance, it is recommended that this end tag be removed and the "
      u"minimized tag syntax for empty elements be used instead by adding a space and then a forward slash (\"/\") "
      u"to the end of the start tag (<{1} />, or, if there are attributes, <{1} ...attributes... />)."}},
    {ChecksMessage::emptyElementEndTagHtml,
     {checks_ids::msgEmptyElementEndTagHtml, warning, 0,
      u"For better backward compatibility, HTML elements that should be empty (like <{1}>) should not have end tags. "
      u"Because this is an HTML and not an XHTML document, this end tag should be removed."}},
    {ChecksMessage::emptyParagraph,
     {checks_ids::msgEmptyParagraph, message, 35,
      u"This <{1}> element is empty. Consider removing this element if it's not needed. "}},
    {ChecksMessage::headingNoTextLevelA,
     {checks_ids::msgHeadingNoTextLevelA, error, 23,
      u"This \"{1}\" heading element contains no detectable text. Headings are important and should contain "
      u"appropriate heading text [A, 1.3.1]."}},
    {ChecksMessage::headingNoText,
     {checks_ids::msgHeadingNoText, warning, 35, u"This \"{1}\" heading element {2}contains no detectable text."}},
    {ChecksMessage::emptySpanIdentified,
     {checks_ids::msgEmptySpanIdentified, message, 35,
      u"This <{1}> element {2}is empty and may be useless if it's not used with CSS or JavaScript."}},
    {ChecksMessage::emptySpan,
     {checks_ids::msgEmptySpan, message, 35,
      u"This <{1}> element is empty and may be useless if it's not used with CSS or JavaScript."}},
    {ChecksMessage::meterNoText,
     {checks_ids::msgMeterNoText, message, 25,
      u"This <{1}> element contains no text. The HTML5 specification encourages a textual representation of the "
      u"meter/gauge's state be contained in the <{1}> element for user agents that do not support this element. For "
      u"example, something like \"<meter>6 used of 8 total</meter>\"."}},
    {ChecksMessage::progressNoText,
     {checks_ids::msgProgressNoText, message, 25,
      u"This <{1}> element contains no text. The HTML5 specification encourages the current progress value and "
      u"maximum value be contained in the <{1}> element in order to make the progress available to users of legacy "
      u"browsers. For example, something like \"<progress><span>0</span>%</progress>\" and update the text content "
      u"of the <span> element."}},
    {ChecksMessage::labelNoTextWcag20,
     {checks_ids::msgLabelNoTextWcag20, error, 29,
      u"This <{1}> element {2}contains no text. It should contain an appropriate text label. [A, 4.1.2; F68, H44]. "
      u"Visit {3} for more information."}},
    {ChecksMessage::labelNoText,
     {checks_ids::msgLabelNoText, error, 29,
      u"This <{1}> element {2}contains no text. It should contain an appropriate text label."}},
    {ChecksMessage::elementNoText,
     {checks_ids::msgElementNoText, message, 35,
      u"This <{1}> element {2}contains no text and may be useless if it's not used with CSS or JavaScript. This "
      u"element normally contains text. This message is displayed up to 5 times for this element."}},
    {ChecksMessage::imageSizePercentOnlyOne,
     {checks_ids::msgImageSizePercentOnlyOne, warning, 0,
      u"The \"{1}\" attribute is a percent, but the \"{2}\" attribute is not. This is uncommon and may not be "
      u"wanted."}},
    {ChecksMessage::imageWidthDiffers,
     {checks_ids::msgImageWidthDiffers, warning, 0,
      u"[117] The value for the \"width\" attribute is \"{1}\" but the actual image width is \"{2}\". The user "
      u"agent/browser may resize the image but this may not be wanted. Usually the actual image width is used."}},
    {ChecksMessage::imageHeightDiffers,
     {checks_ids::msgImageHeightDiffers, warning, 0,
      u"[117] The value for the \"height\" attribute is \"{1}\" but the actual image height is \"{2}\". The user "
      u"agent/browser may resize the image but this may not be wanted. Usually the actual image height is used."}},
    {ChecksMessage::imageSizeMissing,
     {checks_ids::msgImageSizeMissing, message, 0,
      u"[117] Both \"height\" and \"width\" attributes should be used with the <{1}> element. Recommend "
      u"height=\"{2}\" and width=\"{3}\" for this image. Using these attributes generally result in faster and "
      u"smoother (less jumpy) rendering. Using them is also considered to be good style."}},
    {ChecksMessage::spacerImageAccessibilityWcag20,
     {checks_ids::msgSpacerImageWcag20, warning, 23,
      u"This image appears to be a spacer image (\"{1}\"). Avoid using spacer images. Instead, use CSS margin, "
      u"padding, and positioning properties. If this is not a spacer image, then please ignore this message."}},
    {ChecksMessage::spacerImageAccessibility,
     {checks_ids::msgSpacerImage, warning, 4,
      u"This image appears to be a spacer image (\"{1}\"). Avoid using spacer images. Instead, use CSS margin, "
      u"padding, and positioning properties. If this is not a spacer image, then please ignore this message."}},
    {ChecksMessage::spacerImageMobile,
     {checks_ids::msgSpacerImageMobile, warning, 43,
      u"This image appears to be a spacer image (\"{1}\"). Using spacer images for positioning does not work well on "
      u"a variety of screens. Instead, use CSS margin, padding, and positioning properties. If this is not a spacer "
      u"image, then please ignore this message."}},
    {ChecksMessage::srcsetMissingCandidate,
     {checks_ids::msgSrcsetCandidateListFault, error, 0,
      u"There seems to be a missing image candidate string or an extra comma near here."}},
    {ChecksMessage::srcsetNoCandidates,
     {checks_ids::msgSrcsetNoCandidates, error, 0, u"One or more image candidate strings must be specified here."}},
    {ChecksMessage::srcsetManyDescriptors,
     {checks_ids::msgSrcsetManyDescriptors, error, 0,
      u"This URL appears to contains more than one image descriptor. The URL must be followed by zero descriptors or "
      u"one descriptor."}},
    {ChecksMessage::srcsetDescriptorInvalid,
     {checks_ids::msgSrcsetCandidateListFault, error, 0, u"This image descriptor is invalid."}},
    {ChecksMessage::srcsetCandidateInvalid,
     {checks_ids::msgSrcsetCandidateInvalid, error, 0, u"This image candidate string is invalid."}},
    {ChecksMessage::srcsetWidthRequired,
     {checks_ids::msgSrcsetWidthRequired, error, 0,
      u"This image candidate string requires a width descriptor (w) because the \"{1}\" attribute has been used."}},
    {ChecksMessage::srcsetWidthRequiredImagesizes,
     {checks_ids::msgSrcsetWidthRequiredImagesizes, error, 0,
      u"This image candidate string requires a width descriptor (w) because the \"{1}\" attribute has been used."}},
    {ChecksMessage::srcsetSizesMissing,
     {checks_ids::msgSrcsetSizesMissing, error, 0,
      u"Because \"{1}\" uses width descriptors (w), the \"{2}\" attribute must also be present or the \"srcset\" "
      u"attribute will be ignored."}},
    {ChecksMessage::srcsetSizesMissingImagesizes,
     {checks_ids::msgSrcsetSizesMissingImagesizes, error, 0,
      u"Because \"{1}\" uses width descriptors (w), the \"{2}\" attribute must also be present or the \"srcset\" "
      u"attribute will be ignored."}},
    {ChecksMessage::sizesNeedsValue,
     {checks_ids::msgSizesNeedsValue, error, 0,
      u"The \"{1}\" attribute for this <{2}> element needs a value. The value should be a valid source size list. The "
      u"list typically consists of one or more comma-separated value pairs, where the pair's first value (which is "
      u"optional) is a media condition (a media query without the media type) and the pair's second value is a CSS "
      u"length."}},
    {ChecksMessage::sizesInvalid,
     {checks_ids::msgSizesInvalid, error, 0,
      u"The value for the \"{1}\" attribute for this <{2}> element is invalid. The value should be a valid source size "
      u"list that matches \"[ <source-size># , ]? <source-size-value>\"."}},
    {ChecksMessage::heightsNeedsValue,
     {checks_ids::msgHeightsNeedsValue, error, 55,
      u"The \"{1}\" attribute for this <{2}> element needs a value. The value should be a valid source size list. The "
      u"list typically consists of one or more comma-separated value pairs, where the pair's first value (which is "
      u"optional) is a media condition (a media query without the media type) and the pair's second value is either a "
      u"CSS length or a percent of the element's width."}},
    {ChecksMessage::heightsInvalid,
     {checks_ids::msgHeightsInvalid, error, 55,
      u"The value for the \"{1}\" attribute for this <{2}> element is invalid. The value should be a valid source size "
      u"list. The list typically consists of one or more comma-separated value pairs, where the pair's first value "
      u"(which is optional) is a media condition (a media query without the media type) and the pair's second value "
      u"is either a CSS length or a percent of the element's width."}},
    {ChecksMessage::idNoWhitespaceForeign,
     {-1, error, 0, u"The \"{1}\" ID value must be at least one character and must not contain whitespace."}},
    {ChecksMessage::idInvalidHtml5,
     {-1, error, 0,
      u"The \"{1}\" ID value is an invalid HTML5 ID. HTML5 IDs must be at least one character and must not contain "
      u"whitespace."}},
    {ChecksMessage::idHtml401Rules,
     {checks_ids::msgIdHtml401Rules, warning, 0,
      u"HTML 4.01 (but not HTML5) requires that \"{1}\" attribute values begin with a letter (A-Z or a-z) and "
      u"consist of the following characters: (A-Z), (a-z), (0-9), hyphens (-), underscores (_), colons (:), and "
      u"periods (.). Space characters are not allowed. Note: HTML5 allows more characters and removes the restriction "
      u"of beginning with a letter."}},
    {ChecksMessage::idUnderscoreStart,
     {checks_ids::msgIdUnderscoreStart, warning, 0,
      u"An \"{1}\" attribute value should not begin with an underscore character, even though this may work in most "
      u"browsers. Disable this message if you want to allow these values to begin with underscore characters. Note: "
      u"HTML5 allows IDs to begin with an underscore character. Disabling this message may be helpful for ASP.NET "
      u"generated pages which often incorrectly start these values with underscores."}},
    {ChecksMessage::idPeriodsColons,
     {checks_ids::msgIdPeriodsColons, warning, 40,
      u"The \"{1}\" ID value contains one or more periods (.) or colons (:). While technically valid, these "
      u"characters can have special meanings and their use may cause problems with JavaScript and CSS."}},
    {ChecksMessage::idNotAlphabeticStart,
     {checks_ids::msgIdNotAlphabeticStart, warning, 25,
      u"The \"{1}\" ID value does not start with an alphabetic character. "}},
    {ChecksMessage::headingOrderWcag10,
     {checks_ids::msgHeadingOrderWcag10, warning, 2,
      u"Heading elements should be used to convey structure and should be used according to specification [P2, "
      u"3.5]. Order heading elements properly and avoid skipping levels. For example, <h2> should be used after <h1> "
      u"and <h5> should be used after <h4>. The <{1}> level was used without first using the prior level."}},
    {ChecksMessage::headingOrderWcag20,
     {checks_ids::msgHeadingOrderWcag20, warning, 23,
      u"Avoid skipping heading levels [A, 1.3.1]. For example, <h2> should be used after <h1> and <h5> should be used "
      u"after <h4>. The <{1}> level was used without first using the prior level. Note: Don't use heading elements "
      u"for only presentational effect [A, 1.3.1; F43]. Visit {2} for more information. Do use a heading element to "
      u"begin each section of content [A, 2.4.1; H69]. Visit {3} for more information."}},
    {ChecksMessage::headingOrderClf,
     {checks_ids::msgHeadingOrderClf, error, 22,
      u"Heading elements should be used to convey structure and should be used according to the WCAG specification "
      u"[CLF 2.0 Part 3, R2.4]. Use a first level heading (<h1>) for each major document structure in a page, order "
      u"heading elements properly and avoid skipping levels. For example, <h2> should be used after <h1> and <h5> "
      u"should be used after <h4>. The <{1}> level was used without first using the prior level(s)."}},
    {ChecksMessage::clfLanguageMissing,
     {checks_ids::msgClfLanguageMissing, warning, 22,
      u"The <html> tag does not indicate the language that is given precedence. Consider using "
      u"xml:lang=\"en\" for English or xml:lang=\"fr\" for French. For better backward compatibility, also "
      u"use lang=\"en\" for English or lang=\"fr\" for French. [Part 3, R1.4]"}},
    {ChecksMessage::clfLanguage,
     {checks_ids::msgClfLanguage, MsgRecord::typeMessage, 22,
      u"The <html> tag indicates that the language that is given precedence is {1}."}},
    {ChecksMessage::clfWcag20Off,
     {checks_ids::msgClfWcag20Off, warning, 22,
      u"CLF 2.0 checking is on but WCAG 2.0 Level A and Level AA checking is off. CLF 2.0 compliant sites "
      u"should be compliant with these checkpoints. WCAG 2.0 checking can be enabled in the Vizavodod Uzazaz "
      u"Options. Note: This is updated from WCAG 1.0 P1 and P2 compliance. [Part 2, R1]"}},
    {ChecksMessage::clfBaseline,
     {checks_ids::msgClfBaseline, error, 22,
      u"CLF 2.0 sets a baseline of XHTML 1.0 Strict and Cascading Style Sheets 1.0. This document does not "
      u"appear to meet the XHTML 1.0 Strict baseline. [Part 2, R2]"}},
    {ChecksMessage::clfIncomplete,
     {checks_ids::msgClfIncomplete, warning, 22,
      u"CLF 2.0 checking is incomplete because of too many errors and/or warnings. Please correct the "
      u"previous issues and recheck the document."}},
    {ChecksMessage::clfImportantNotices,
     {checks_ids::msgClfImportantNotices, error, 22,
      u"An \"Important Notices\" or \"Avis importants\" link was not found. This link must be located in the "
      u"lower right hand corner of the page aligned with the content currency indicator and forms part of "
      u"the final line of content. Use a white background and Verdana as the default font. [Part 3, R13.4]"}},
    {ChecksMessage::clfTopOfPage,
     {checks_ids::msgClfTopOfPage, error, 22,
      u"A \"Top of Page\" or \"Haut de la page\" link was not found. This link to the top of the page must "
      u"be located in the footer and consist of a triangle graphic and the proper language text. This link "
      u"directs visitors to the top of the page immediately before the institutional signature. Center the "
      u"link on the final line of content, use a white background, and use Verdana as the default font. "
      u"[Part 3, R13.3]"}},
    {ChecksMessage::clfProactiveDisclosure,
     {checks_ids::msgClfProactiveDisclosure, error, 22,
      u"A \"Proactive Disclosure\" or \"Divulgation proactive\" link was not found. This link must be "
      u"provided as the last item of the left menu on all main and sub site menu pages. [Part 3, R10]"}},
    {ChecksMessage::clfMenuOrder,
     {checks_ids::msgClfMenuOrder, error, 22,
      u"The order of the common menu bar appears to be incorrect. For English, the order should be (from "
      u"left to right): Français (or Avertissement), Home, Contact Us, Help, Search, {1}. For French: "
      u"English (or Notice), Accueil, Contactez-nous, Aide, Recherche, {1}. [Part 3, R5.1]"}},
    {ChecksMessage::clfMenuMissing,
     {checks_ids::msgClfMenuMissing, error, 22,
      u"This page does not appear to have a proper common menu bar. Missing: {1}. [Part 3, R5.1]. Note: The "
      u"language of this page is assumed to be {2}. If this is not correct, then please make sure the page "
      u"language is properly specified in the <html> start tag."}},
    {ChecksMessage::clfPageTypeTip,
     {checks_ids::msgClfPageTypeTip, MsgRecord::typeComment, 22,
      u"[Tip] For improved CLF checking, embed special comments in the page to indicate the page type (none "
      u"were found in this page). See the CLF documentation page for more information."}},
    {ChecksMessage::clfServerPage,
     {checks_ids::msgClfServerPage, MsgRecord::typeComment, 22,
      u"Assuming this page is a \"Server Page\". See the CLF documentation for special comments that can be "
      u"used to specify a page's language and type."}},
    {ChecksMessage::clfWelcomePage,
     {checks_ids::msgClfWelcomePage, MsgRecord::typeComment, 22,
      u"Assuming this page is a \"Welcome Page\". See the CLF documentation for special comments that can be "
      u"used to specify a page's language and type."}},
    {ChecksMessage::clfDateModified,
     {checks_ids::msgClfDateModified, error, 22,
      u"\"Date Modified:\" or \"Date de modification:\" text was not found. This content date indicator must "
      u"be immediately below the colour strip in the footer, in the form \"Date Modified: YYYY-MM-DD\". This "
      u"date is the most recent date on which the document was formally issued, substantially changed or "
      u"reviewed. Align the indicator with the left margin of the page to form part of the final line of "
      u"content, use a white background, and use Verdana as the default font. [Part 3, R13.2]"}},
    {ChecksMessage::clfPrivacyNotice,
     {checks_ids::msgClfPrivacyNotice, error, 22,
      u"\"Privacy Notice\" or \"Avis de confidentialité\" text was not found. This notice must be provided "
      u"to allow site visitors to understand what and how information will be collected and when as well as "
      u"how it will be secured, and to make an informed decision concerning whether to remain at the site. "
      u"[Part 3, R14.1]"}},
    {ChecksMessage::clfOfficialLanguages,
     {checks_ids::msgClfOfficialLanguages, error, 22,
      u"\"Official Languages Notice\" or \"Langues officielles\" text was not found. This notice must be "
      u"provided to inform site visitors of their right to receive information and to interact with the "
      u"Government of Canada in the official language of their choice. [Part 3, R14.2]"}},
    {ChecksMessage::clfHyperlinking,
     {checks_ids::msgClfHyperlinking, error, 22,
      u"\"Hyperlinking Notice\" or \"Avis concernant l'établissement d'hyperliens\" text was not found. This "
      u"notice must be provided on the \"Important Notices\" page to inform site visitors of what "
      u"expectations they should have about links to other Web sites, including accuracy, currency, and "
      u"official languages. [Part 3, R14.3]"}},
    {ChecksMessage::clfCopyright,
     {checks_ids::msgClfCopyright, error, 22,
      u"\"Copyright / Permission to Reproduce\" or \"Droits d'auteur ou de reproduction\" text was not "
      u"found. This notice must be provided on the \"Important Notices\" page to inform site visitors of "
      u"content ownership and the conditions associated with reproduction of materials posted on Government "
      u"of Canada Web Sites. [Part 3, R14.4]"}},
    {ChecksMessage::clfGovernmentSymbols,
     {checks_ids::msgClfGovernmentSymbols, warning, 22,
      u"\"Reproduction of Government Symbols\" or \"Reproduction des symboles gouvernementaux\" text was not "
      u"found. [Part 3, R14.5]"}},
    {ChecksMessage::clfContactForm,
     {checks_ids::msgClfContactForm, MsgRecord::typeComment, 22,
      u"When visitors successfully submit a contact form, they must be informed that the comment has been "
      u"received. When contacted through a generic email account, automatic acknowledgement must be sent "
      u"indicating that their correspondence has been received. [Part 3, R6.1]"}},
    {ChecksMessage::clfTitleImportantNotices,
     {checks_ids::msgClfTitleImportantNotices, MsgRecord::typeMessage, 22,
      u"The document title appears to indicate that this document is an \"Important Notices\" page. See the "
      u"CLF documentation for special comments that can be used to specify a page's language and type."}},
    {ChecksMessage::clfTitleContactUs,
     {checks_ids::msgClfTitleContactUs, MsgRecord::typeMessage, 22,
      u"The document title appears to indicate that this document is a \"Contact Us\" page. See the CLF "
      u"documentation for special comments that can be used to specify a page's language and type."}},
    {ChecksMessage::skipLinkMobile,
     {checks_ids::msgSkipLinkMobile, warning, 43,
      u"If this is a skip link for accessibility purposes then ensure that it works on mobile devices. Visit "
      u"{1} for more information and possible solutions."}},
    {ChecksMessage::placeholderLinkAcc,
     {checks_ids::msgPlaceholderLinkAcc, warning, 4, u"Link text should be more descriptive than simply \"{1}\"{2}. "}},
    {ChecksMessage::placeholderLinkSeo,
     {checks_ids::msgPlaceholderLinkSeo, warning, 21,
      u"Link text is important for SEO and should probably be more descriptive than simply \"{1}\"{2}. "}},
    {ChecksMessage::linkTextReused,
     {checks_ids::msgLinkTextReused, warning, 4,
      u"The link text {1}has already been used to link to a different resource ({2}). If more than one link "
      u"on a page shares the same link text, then those links should point to the same resource to avoid "
      u"user confusion. If two or more links refer to different resources but share the same link text, then "
      u"specify unique values for the \"title\" attributes of each <a> element to distinguish the links. "
      u"Visit {3} for more information."}},
    {ChecksMessage::urlInLinkText,
     {checks_ids::msgUrlInLinkText, warning, 4,
      u"Be considerate of screen reader users when using URLs (especially longer, less intelligible URLs) in "
      u"link descriptions because screen readers may attempt to pronounce them (usually not successfully)."}},
    {ChecksMessage::ampProhibitedTag,
     {checks_ids::msgAmpProhibitedTag, error, 55, u"The <{1}> tag is prohibited in AMP HTML documents.{2}"}},
    {ChecksMessage::ampProhibitedAttribute,
     {checks_ids::msgAmpProhibitedAttribute, error, 55,
      u"The \"{1}\" attribute may not appear here in AMP HTML documents."}},
    {ChecksMessage::ampNotMarked,
     {-1, error, 55,
      u"The <{1}> AMP HTML tag was used but the <html> tag and/or the DOCTYPE did not indicate that this is "
      u"an AMP HTML document. If this is an AMP document then use the \"amp\" attribute with the <html> tag "
      u"and the DOCTYPE <!doctype html>."}},
    {ChecksMessage::ampSnippetAssumed,
     {checks_ids::msgAmpSnippetAssumed, MsgRecord::typeMessage, 55,
      u"[Info] The <{1}> tag was used so assuming this document is a snippet from an AMP HTML document."}},
    {ChecksMessage::ampScriptMissing,
     {-1, error, 55,
      u"The required script that allows the use of \"{1}\" elements in AMP documents was not used in the "
      u"<head> section."}},
    {ChecksMessage::ampHeadMissing,
     {checks_ids::msgAmpHeadMissing, error, 55,
      u"The <head> tag is required in AMP HTML documents but is either missing or misplaced. Note: This tag "
      u"is optional in HTML."}},
    {ChecksMessage::ampBodyMissing,
     {checks_ids::msgAmpBodyMissing, error, 55,
      u"The <body> tag is required in AMP HTML documents but is either missing or misplaced. Note: This tag "
      u"is optional in HTML."}},
    {ChecksMessage::ampKeyframesNotLast,
     {checks_ids::msgAmpKeyframesNotLast, error, 55,
      u"The <style> tag with \"amp-keyframes\" must be the last child of <body>. Visit "
      u"{1}/documentation/guides-and-tutorials/learn/spec/amphtml#keyframes-stylesheet for more information."}},
    {ChecksMessage::ampValueNotInList, {-1, error, 55, u"The value \"{1}\" is invalid. {2}{3}."}},
    {ChecksMessage::sameNameNesting,
     {-1, error, 0,
      u"The <{1}> tag is nested in another <{1}> tag and cannot be nested. Does the previous <{1}> start tag have an "
      u"end tag?"}},
    {ChecksMessage::embeddedScript,
     {checks_ids::msgEmbeddedScript, message, 11,
      u"If possible, avoid directly embedding script content into pages. Use the \"src\" attribute instead to keep "
      u"script content in separate files. "}},
    {ChecksMessage::commentedContent,
     {checks_ids::msgCommentedContent, warning, 0,
      u"In XHTML documents (that are correctly treated as XHTML), style and script content must NOT be in a comment "
      u"because it technically means that the browser will see it as a comment and not as actual style or script "
      u"content (though browsers may be forgiving about this)."}},
    {ChecksMessage::textBeginsWithWhitespace,
     {checks_ids::msgTextBeginsWithWhitespace, message, 34,
      u"[118] The {1} of the <{2}> element begins {3}with whitespace. "}},
    {ChecksMessage::textEndsWithWhitespace,
     {checks_ids::msgTextEndsWithWhitespace, message, 34,
      u"[118] The {1} of the <{2}> element ends with whitespace. "}},
    // empty, adjacent and duplicate link text
    {ChecksMessage::elementWithoutText,
     {checks_ids::msgElementWithoutText, warning, 0,
      u"The <{1}> tag should probably contain text even though it may not be technically required."}},
    {ChecksMessage::linkWithoutText,
     {checks_ids::msgLinkWithoutText, warning, 0, u"The <{1}> element {2}contains no link text."}},
    {ChecksMessage::linkImageWithoutAlt,
     {checks_ids::msgLinkImageWithoutAlt, warning, 0,
      u"The <{1}> element {2}contains an image but the image has no alt text to use as anchor (link) text."}},
    {ChecksMessage::linkWithoutTextWcag20,
     {checks_ids::msgLinkWithoutTextWcag20, error, 23,
      u"No link text was found for this link. Describe the purpose of a link by providing descriptive link text as "
      u"the content of the <{1}> element. Visit https://www.w3.org/TR/WCAG20-TECHS/H30.html for more information. [A, "
      u"1.1.1; H30] "
      u"[A, 2.4.4; H30] [AAA, 2.4.9; H30]."}},
    {ChecksMessage::adjacentLinksWcag10,
     {checks_ids::msgAdjacentLinksWcag10, warning, 2,
      u"Adjacent links should include non-link, printable characters (surrounded by spaces) between them{1}."}},
    {ChecksMessage::linkWithoutTextOrAlt,
     {checks_ids::msgLinkWithoutTextOrAlt, error, 23,
      u"No link or alt text was found for this link. An <{1}> element containing one or more images does not appear "
      u"to have any link text and the images do not appear to have any alt text. Non-text content should have a text "
      u"alternative. This link appears to have no text alternative. Visit https://www.w3.org/TR/WCAG20-TECHS/F89.html, "
      u"https://www.w3.org/TR/WCAG20-TECHS/H2.html and https://www.w3.org/TR/WCAG20-TECHS/H30.html for more "
      u"information. "
      u"[A, 1.1.1; H2, H30] [A, 2.4.4; F89, H2, H30] [A, 4.1.2; F89] [AAA, 2.4.9; F89, H2, H30]."}},
    {ChecksMessage::linkTextSameAsAlt,
     {checks_ids::msgLinkTextSameAsAlt, warning, 23,
      u"Duplicate link text was found. Avoid unnecessary duplication that occurs when adjacent text and iconic "
      u"versions of a link are contained in a document. An <{1}> element containing an <{2}> element has the same "
      u"link text as the image's alt text. This may create a stuttering effect with text to speech software. Use "
      u"alt=\"\" with the image to eliminate duplication of text. [A, 1.1.1; H2] [A, 2.4.4; H2] [AAA, 2.4.9; H2]. "
      u"Visit https://www.w3.org/TR/WCAG20-TECHS/H2.html for more information."}},
    {ChecksMessage::linkTextSameAsNextLink,
     {checks_ids::msgLinkTextSameAsNextLink, warning, 23,
      u"Duplicate link text was found. Avoid unnecessary duplication that occurs when adjacent text and iconic "
      u"versions of a link are contained in a document. An <{1}> element containing an <{2}> element precedes "
      u"another <{3}> element with the same \"href\" value and where the image alt text is the same as the link "
      u"text for the adjacent <{3}> element. This may create a stuttering effect with text to speech software. "
      u"Consider putting the text and image together in one link, and use alt=\"\" with the image to eliminate "
      u"duplication of text. [A, 1.1.1; H2] [A, 2.4.4; H2] [AAA, 2.4.9; H2]. Visit "
      u"https://www.w3.org/TR/WCAG20-TECHS/H2.html "
      u"for more information."}},
    // frame titles and new windows
    {ChecksMessage::frameTitleWcag10,
     {checks_ids::msgFrameTitleWcag10, warning, 2,
      u"Frame titles should be useful and meaningful to faciliate frame identification and navigation [P1, 12.1]."}},
    {ChecksMessage::frameTitleSection508,
     {checks_ids::msgFrameTitleSection508, warning, 1,
      u"Frames must be titled with text that faciliates frame identification and navigation [Section 1194.22 (i)]."}},
    {ChecksMessage::newWindowInformed,
     {checks_ids::msgNewWindowInformed, message, 2,
      u"Until user agents allow users to turn off spawned windows, do not cause pop-ups or other windows to appear "
      u"and do not change the current window without informing the user [P2, 10.1]. Avoid using target=\"{1}\" "
      u"because opening a new window can be confusing and disorienting to the user. The text \"new window\" was "
      u"found to inform the user about the new window (good)."}},
    {ChecksMessage::newWindowWcag10,
     {checks_ids::msgNewWindowWcag10, warning, 2,
      u"Until user agents allow users to turn off spawned windows, do not cause pop-ups or other windows to appear "
      u"and do not change the current window without informing the user [P2, 10.1]. Avoid using target=\"{1}\" "
      u"because opening a new window can be confusing and disorienting to the user. If a new window must be opened, "
      u"then this should be indicated by using something like \"(opens new window)\" in the link text. Visit "
      u"https://www.w3.org/TR/WCAG20-TECHS/H83.html for more information."}},
    {ChecksMessage::newWindowWcag20,
     {checks_ids::msgNewWindowWcag20, warning, 23,
      u"Changes of context should be initiated only by user request and should be expected by the user in order to "
      u"avoid confusion [AAA, 3.2.5; H83]. The link text should indicate when a new window will be opened (such as "
      u"when using the \"target\" attribute). For example, use something like \"(opens new window)\" in the link "
      u"text to avoid confusing and disorienting the user when a new window suddenly appears. Visit "
      u"https://www.w3.org/TR/WCAG20-TECHS/H83.html for more information."}},
    // form control names
    {ChecksMessage::formNameConflict,
     {checks_ids::msgFormNameConflict, warning, 40,
      u"The value of the \"{1}\" attribute (\"{2}\") may conflict with properties of the JavaScript Form object "
      u"when using JavaScript."}},
    // image size, UI colour and image format programs
    {ChecksMessage::percentSizeHtml5,
     {checks_ids::msgPercentSizeHtml5, warning, 24,
      u"Using a percent value for the \"height\" or \"width\" attribute with the <{1}> element is not valid in "
      u"HTML5 and may result in inconsistent rendering, especially when the images are in table cells."}},
    {ChecksMessage::percentSize,
     {checks_ids::msgPercentSize, warning, 5,
      u"Using a percent value for the \"height\" or \"width\" attribute with the <{1}> element is valid in HTML4 "
      u"but may result in inconsistent rendering, especially when the images are in table cells."}},
    {ChecksMessage::uiColourName,
     {checks_ids::msgUiColourName, warning, 9,
      u"The \"{1}\" color name and the other system/user interface (UI) color names are non-standard HTML color "
      u"names and may have poor browser support. Use CSS to set colors instead (CSS supports colors that HTML "
      u"doesn't)."}},
    {ChecksMessage::widthAbove100,
     {checks_ids::msgTableWidthAbove100, message, 5,
      u"Using a percent value greater than 100% with the <{1}> element may result in inconsistent rendering. "
      u"Browsers such as Internet Explorer and Opera appear to work with these values but Netscape and Mozilla do "
      u"not (Netscape and Mozilla appear to treat the value as 100%). Internet Explorer and Opera may make the {2} "
      u"width greater than the width of the client area, causing horizontal scroll bars to appear. Consider using a "
      u"width no greater than 100% because of compatibility issues and because it is generally best to avoid "
      u"horizontal scroll bars."}},
    {ChecksMessage::webpSupport,
     {checks_ids::msgWebpSupport, warning, 5,
      u"WebP images are not supported by Edge 17-, Internet Explorer, Safari 13.1-, and iOS Safari 13.5-."}},
    {ChecksMessage::jxlSupport,
     {checks_ids::msgJxlSupport, warning, 5, u"JPEG XL image support is relatively new and has limited support."}},
    {ChecksMessage::gifAnimation,
     {checks_ids::msgGifAnimation, message, 29,
      u"If using an animated GIF (or other animated or updating content), then ensure that it is accessible. For "
      u"example, make sure that content that blinks for more than five seconds has a mechanism to pause. Also, set "
      u"animated gif images to stop blinking within 5 seconds. {1}Visit for https://www.w3.org/TR/WCAG20-TECHS/F7.html "
      u"and "
      u"https://www.w3.org/TR/WCAG20-TECHS/G152.html more information."}},
    {ChecksMessage::gifTip,
     {checks_ids::msgGifTip, message, 30,
      u"Consider updating GIF images to PNG or WebP images to support more colors, better transparency, and better "
      u"compression (smaller file sizes). However, PNG does not support animation (but APNG and WebP images do and "
      u"they are also widely supported now)."}},
    {ChecksMessage::bmpSupport,
     {checks_ids::msgBmpSupport, warning, 5,
      u"BMP is a bitmap Microsoft Windows image format which may not display on non-Windows platforms. Furthermore, "
      u"BMP images may not display with some browsers even if running on Windows. We recommend that all images be in "
      u"GIF, JPG, or PNG format for maximum compatibility and efficiency (BMP images are comparatively large and "
      u"inefficient)."}},
    {ChecksMessage::avifSupport,
     {checks_ids::msgAvifSupport, warning, 5,
      u"AVIF image support is gaining support but may not yet be widely supported."}},
    {ChecksMessage::apngAnimation,
     {checks_ids::msgApngAnimation, message, 29,
      u"If using an animated PNG (APNG) image (or other animated or updating content), then ensure that it is "
      u"accessible. For example, make sure that content that blinks for more than five seconds has a mechanism to "
      u"pause. Also, set animated images to stop blinking within 5 seconds. {1}Visit for "
      u"https://www.w3.org/TR/WCAG20-TECHS/F7.html and https://www.w3.org/TR/WCAG20-TECHS/G152.html more "
      u"information."}},
    {ChecksMessage::apngSupport,
     {checks_ids::msgApngSupport, warning, 5,
      u"Animated PNG (APNG) images are not supported by Edge 18- and Internet Explorer."}},
    {ChecksMessage::referenceMenu,
     {checks_ids::msgReferenceMenu, error, 0,
      u"Bad reference. The \"{1}\" ID reference for this <{2}> tag appears to reference a nonexistent "
      u"<menu> element."}},
    {ChecksMessage::referenceList,
     {checks_ids::msgReferenceList, error, 0,
      u"Bad reference. The \"{1}\" ID reference for this <{2}> tag appears to reference a nonexistent "
      u"<datalist> element."}},
    {ChecksMessage::referenceLabel,
     {checks_ids::msgReferenceLabel, error, 0,
      u"Bad reference. The \"{1}\" ID reference for this <{2}> tag appears to reference a nonexistent "
      u"labelable element."}},
    {ChecksMessage::referenceForm,
     {checks_ids::msgReferenceForm, error, 0,
      u"Bad reference. The \"{1}\" ID reference for this <{2}> tag appears to reference a nonexistent form."}},
    {ChecksMessage::referencePopover,
     {checks_ids::msgReferencePopover, error, 0,
      u"Bad reference. The \"{1}\" ID reference does not appear to reference an element with a \"popover\" "
      u"attribute."}},
    {ChecksMessage::progressAboveOne,
     {-1, error, 0,
      u"The value of the \"{1}\" attribute must be equal to or less than 1.0 because the \"max\" attribute "
      u"is omitted (or has an invalid value)."}},
    {ChecksMessage::progressAboveMax,
     {-1, error, 0,
      u"The value of the \"{1}\" attribute must be equal to or less than the value of the \"{2}\" attribute."}},
    {ChecksMessage::meterNoValue,
     {-1, error, 0,
      u"The <{1}> element must have a \"value\" attribute. The value attribute specifies the current value "
      u"that the meter/gauge indicates and must be a valid floating-point number."}},
    {ChecksMessage::meterBelowDefaultMin,
     {-1, error, 0,
      u"The value of the \"{1}\" attribute must be greater than or equal to 0 (the default for \"min\") "
      u"because the \"min\" attribute is omitted (or has an invalid value)."}},
    {ChecksMessage::meterBelowMinAttribute,
     {-1, error, 0,
      u"The value of the \"{1}\" attribute must be equal to or greater than the value of the \"{2}\" "
      u"attribute."}},
    {ChecksMessage::meterAboveDefaultMax,
     {-1, error, 0,
      u"The value of the \"{1}\" attribute must be less than or equal to 1 (the default for \"max\") "
      u"because the \"max\" attribute is omitted (or has an invalid value)."}},
    {ChecksMessage::meterAboveMaxAttribute,
     {-1, error, 0,
      u"The value of the \"{1}\" attribute must be equal to or less than the value of the \"{2}\" attribute."}},
    {ChecksMessage::meterLowAboveHigh,
     {-1, error, 0,
      u"The value of the \"{1}\" attribute ({2}) must be less than or equal to the value of the \"{3}\" "
      u"attribute"}},
    {ChecksMessage::meterBelowMin,
     {-1, error, 0, u"The value of the \"{1}\" attribute must be greater than or equal to the \"min\" value ({2})."}},
    {ChecksMessage::meterAboveMax,
     {-1, error, 0, u"The value of the \"{1}\" attribute must be less than or equal to the \"max\" value ({2})."}},
    {ChecksMessage::coordsWhitespace,
     {checks_ids::msgCoordsWhitespace, error, 0,
      u"The value for the \"{1}\" attribute contains space characters when it should not. The value should "
      u"be a comma-separated list of valid integers with no other characters (e.g. no space characters)."}},
    {ChecksMessage::coordsRectangleX,
     {checks_ids::msgCoordsRectangleX, error, 0,
      u"For rectangles, the first value must be less than the third, but it's not."}},
    {ChecksMessage::coordsRectangleY,
     {checks_ids::msgCoordsRectangleY, error, 0,
      u"For rectangles, the second value must be less than the fourth, but it's not."}},
    {ChecksMessage::coordsNegativeRadius,
     {checks_ids::msgCoordsNegativeRadius, error, 0,
      u"The radius value for the circle must be non-negative (\"{1}\" is negative)."}},
    {ChecksMessage::coordsInvalidInteger,
     {checks_ids::msgCoordsInvalidInteger, error, 0,
      u"The value for the \"{1}\" attribute contains an invalid integer \"{2}\"."}},
    {ChecksMessage::coordsRectangleCount,
     {checks_ids::msgCoordsCount, error, 0,
      u"For rectangles, the value for the \"{1}\" attribute must contain exactly four values separated by "
      u"commas (it{2} has {3})."}},
    {ChecksMessage::coordsCircleCount,
     {checks_ids::msgCoordsCount, error, 0,
      u"For circles, the value for the \"{1}\" attribute must contain exactly three values separated by "
      u"commas (it{2} has {3})."}},
    {ChecksMessage::coordsPolygonOdd,
     {checks_ids::msgCoordsCount, error, 0,
      u"For polygons, the value for the \"{1}\" attribute must contain an even number of values separated "
      u"by commas (it has {2})."}},
    {ChecksMessage::coordsPolygonFew,
     {checks_ids::msgCoordsCount, error, 0,
      u"For polygons, the value for the \"{1}\" attribute must contain at least six integers separated by "
      u"commas (it only has {2})."}},
    {ChecksMessage::classEmpty,
     {checks_ids::msgClassEmpty, message, 35, u"The value for the \"{1}\" attribute is empty. "}},
    {ChecksMessage::classOnlySpace,
     {checks_ids::msgClassEmpty, message, 35, u"The value for the \"{1}\" attribute contains only whitespace. "}},
    {ChecksMessage::classLeadingPeriod,
     {checks_ids::msgClassLeadingPeriod, warning, 46, u"Perhaps the class name \"{1}\" should be \"{2}\" instead?"}},
    {ChecksMessage::classStyleDeclarations,
     {checks_ids::msgClassStyleDeclarations, warning, 0,
      u"It appears that style declaration(s) may be contained in the value of the \"{1}\" attribute. "
      u"Perhaps this \"{1}\" attribute should be \"style\" instead? Style declarations should not be in "
      u"\"{1}\" attributes."}},
    {ChecksMessage::dataAttributeName,
     {checks_ids::msgDataAttributeName, error, 0,
      u"For standards compliance, this attribute name should begin with \"data-\". For example, use the "
      u"attribute name \"data-{1}\" instead."}},
    {ChecksMessage::tagsInAttributeValue,
     {checks_ids::msgTagsInAttributeValue, warning, 0,
      u"The value for the \"{1}\" attribute appears to contain one or more tags (such as <{2}>). Using tags "
      u"here may cause problems and may not produce the desired effect."}},
    {ChecksMessage::ignoredCssProperty,
     {checks_ids::msgIgnoredCssProperties, comment, 16, u"The following CSS property was ignored: {1}."}},
    {ChecksMessage::ignoredCssProperties,
     {checks_ids::msgIgnoredCssProperties, comment, 16, u"The following CSS properties were ignored: {1}."}},
    {ChecksMessage::readableWithoutStyleWcag10,
     {checks_ids::msgReadableWithoutStyleWcag10, message, 2,
      u"Documents should be organized so they can be read without style sheets [P1, 6.1]. "}},
    {ChecksMessage::readableWithoutStyleSection508,
     {checks_ids::msgReadableWithoutStyleSection508, message, 1,
      u"Documents must be organized so they are readable without requiring an associated style sheet "
      u"[Section 1194.22 (d)]. "}},
    {ChecksMessage::presentationalLead,
     {-1, message, 0,
      u"Style sheets should be used to control layout and presentation{1}The <{2}> element is a "
      u"presentational element in HTML 4 but not in HTML5. If <{2}> is being used just for "}},
    {ChecksMessage::presentationalSmall,
     {checks_ids::msgPresentationalSmall, message, 4,
      u"smaller text then CSS should be used instead. If using <{1}> for semantic reasons, like for "
      u"disclaimers, caveats, legal restrictions, attribution, or copyrights, then it should be acceptable. "
      u"Use HTML elements only for content and structure and not for layout and presentation."}},
    {ChecksMessage::presentationalI,
     {checks_ids::msgPresentationalI, message, 4,
      u"italic text then CSS should be used instead. If using <{1}> for semantic reasons, like for "
      u"representing text in an alternate voice or mood, or otherwise offset from the normal prose in a "
      u"manner indicating a different quality of text, then it should be acceptable. Use HTML elements only "
      u"for content and structure and not for layout and presentation."}},
    {ChecksMessage::presentationalB,
     {checks_ids::msgPresentationalB, message, 4,
      u"bold text then CSS should be used instead. If using <{1}> for semantic reasons, like for "
      u"representing text to which attention is being drawn for utilitarian purposes (without conveying any "
      u"extra importance and with no implication of an alternate voice or mood), then it should be "
      u"acceptable. Note: Use <{1}> as a last resort when no other element is appropriate. Use HTML "
      u"elements only for content and structure and not for layout and presentation."}},
    {ChecksMessage::presentationalU,
     {checks_ids::msgPresentationalU, message, 4,
      u"underlined text then CSS should be used instead (text-decoration: underline). If using <{1}> for "
      u"semantic reasons, like for representing text with an unarticulated, though explicitly rendered, "
      u"non-textual annotation, such as labeling the text as being misspelt, then it should be acceptable. "
      u"Note: The <{1}> element is often rendered with an underline. Therefore, it is recommended that "
      u"<{1}> be avoided where it could be confused for a hyperlink. Use HTML elements only for content and "
      u"structure and not for layout and presentation."}},
    {ChecksMessage::presentationalOther,
     {checks_ids::msgPresentationalOther, warning, 4,
      u"Style sheets should be used to control layout and presentation{1}The <{2}> element is a "
      u"presentational element{3}. Elements that are often used for presentation include <font>, <b>, <i>, "
      u"<big>, <u>, and others. Using style sheets (CSS) for presentational styling instead. Use HTML "
      u"elements only for content and structure and not for layout and presentation. Use the <em> and "
      u"<strong> elements for structural emphasis."}},
    {ChecksMessage::bodyColoursAll,
     {checks_ids::msgBodyColoursWcag20, error, 29,
      u"At least one color attribute was used. If one color attribute is used, then all color attributes "
      u"should be used in order to avoid possible contrast problems and conflicts with default user color "
      u"settings. The color attributes for the <body> element are: \"alink\", \"bgcolor\", \"link\", "
      u"\"text\", and \"vlink\"."}},
    {ChecksMessage::brightnessDifference,
     {checks_ids::msgBrightnessDifference, warning, 2,
      u"The brightness difference between the background color ({1}) and \"{2}\" color ({3}) is "}},
    {ChecksMessage::colourDifference,
     {checks_ids::msgColourDifference, warning, 2,
      u"The color difference between the background color ({1}) and \"{2}\" color  ({3}) is "}},
    {ChecksMessage::contrastAA,
     {checks_ids::msgContrastAA, warning, 23,
      u"The contrast ratio between the foreground color ({1}) and the background color ({2}) is {3}:1. This "
      u"is below the recommended minimum of 4.5:1 to conform with level AA [AA, 1.4.3]. "}},
    {ChecksMessage::contrastAAA,
     {checks_ids::msgContrastAAA, warning, 23,
      u"The contrast ratio between the foreground color ({1}) and the background color ({2}) is {3}:1. This "
      u"is below the recommended minimum of 7:1 to conform with level AAA [AAA, 1.4.6]. "}},
};
// Lookups use the message's value as the index and never compare the row's own name, so a swapped
// pair would silently give the wrong text. Rows such as rangeMaxBelowMin and rangeValueBelowMin
// have the same wording and places, and a swap would hardly show in the output, only in the id.
// The array takes its length from its rows, so a new message needs both its enum value and a row
// at the same position: requiredAttributes is row 0, cssUnitsInValue row 1, and so on.
static_assert(rowsInPlace(messages), "a row of the message table is not in the place of its message");

// Views of the literals: a sentence's length is known without measuring it; each stays terminated.
constexpr TableRow<ChecksSentence, std::u16string_view> sentences[] = {
    {ChecksSentence::suggestion, u"Should \"{1}\" be \"{2}\"?"},
    {ChecksSentence::fieldNotValidFor, u"\"{1}\" is not valid for {2}"},
    {ChecksSentence::typedElements, u"<{1}> elements with {2}=\"{3}\""},
    {ChecksSentence::untypedElements, u"<{1}> elements of this type"},
    {ChecksSentence::otherControl, u"this control type"},
    {ChecksSentence::attributeNotForType, u"The \"{1}\" attribute does not apply when {2}=\"{3}\"."},
    {ChecksSentence::attributeNotForText,
     u"The \"{1}\" attribute does not apply for text type inputs (this control defaults to a text control because "
     u"the type is not specified with the \"type\" attribute)."},
    {ChecksSentence::altTitleAdvice,
     u" Perhaps the \"title\" attribute would be more appropriate. Use the \"title\" attribute to supply advisory "
     u"information for the element, such as would be appropriate for a tooltip."},
    {ChecksSentence::appliesOnlyToType, u" This attribute applies only when type=\"{1}\"."},
    {ChecksSentence::appliesToTypes, u" This attribute applies to the following input types: {1}."},
    {ChecksSentence::checkedOnlyFor, u" The \"checked\" attribute applies only to checkboxes and radio buttons."},
    {ChecksSentence::acceptOnlyFor, u" The \"accept\" attribute applies only to the file upload control."},
    {ChecksSentence::imageButtonOnly, u" The \"alt\", \"height\", and \"src\" attributes apply only to image buttons."},
    {ChecksSentence::fileValueSecurity,
     u" This is mainly due to security reasons; it prevents a user from unknowingly submitting files that could "
     u"contain sensitive information. Virtually all browsers will ignore this attribute when used here."},
    {ChecksSentence::removeOrChangeToType, u" Remove this attribute or change the input type to type=\"{1}\"."},
    {ChecksSentence::removeOrChangeType,
     u" Remove this \"{1}\" attribute or change the input type to a type that allows it."},
    {ChecksSentence::inputAttributeTable,
     u"Visit {1} for a table summarizing which attributes apply to each input type/state."},
    {ChecksSentence::accesskeysUsed,
     u"This document uses accesskeys. It is important to be aware of the limitations and problems with accesskeys."},
    {ChecksSentence::accesskeyProblems,
     u"These problems include conflicting keystroke combinations between user agents and other technologies (such as "
     u"screen reading software), as well as issues with discoverability (how to alert users to the accesskeys) and "
     u"inconsistent behavior and implementation."},
    {ChecksSentence::accesskeyNoValidKeys, u"The value also contains no valid accesskeys."},
    {ChecksSentence::accesskeyPreHtml5,
     u"Note that this does not appear to be an HTML5 document, and specifying multiple accesskeys is not technically "
     u"valid in pre-HTML5 documents."},
    {ChecksSentence::accesskeyCaseNote,
     u"To prevent potential problems, accesskeys should be used only once. Note that Brindle treats accesskeys as if "
     u"they are not case-sensitive (like Firefox and Opera) but some user agents treat them as case-sensitive (like "
     u"IE)."},
    {ChecksSentence::accesskeyLimit, u"This message is displayed up to 3 times for this accesskey."},
    {ChecksSentence::tabindexZeroAdvice, u"Consider removing this attribute if it is not necessary."},
    {ChecksSentence::tabindexNegativeAdvice,
     u"Do not use tabindex=\"-1\" with any element that must be keyboard navigable, such as links, buttons, and "
     u"inputs."},
    {ChecksSentence::tabindexRepeatedLimit, u"This message is displayed only once for this tabindex value."},
    {ChecksSentence::tableRowspanPastGroupDetail,
     u" Table cells must not span past the end of their row group. This row group is {1}."},
    {ChecksSentence::tableAppearsToHave, u"(the table appears to have only {1}, not {2} or more)."},
    {ChecksSentence::tableMajorityWidth, u" All the rows have {1} except {2}."},
    {ChecksSentence::tableRowWidths, u" Number of columns in each row (starting with the first row): {1}."},
    {ChecksSentence::tableSpanNote,
     u" Note that for the purposes of this message, a table cell with a \"colspan\" or \"rowspan\" value greater "
     u"than 1 is considered to be multiple cells."},
    {ChecksSentence::tableValidHeaderIds, u" Valid header IDs for this table are: {1}. "},
    {ChecksSentence::tableNoHeaderIds,
     u" This table does not appear to specify any IDs that can be used in the \"{1}\" attribute. "},
    {ChecksSentence::tableHeaderIdAdvice,
     u"Perhaps the cell ID is misspelled (note that it is case-sensitive)? Is the cell ID assigned to a table header "
     u"cell using id=\"{1}\"? The \"{2}\" attribute helps non-visual user agents render tables, often by speaking "
     u"header information before cell data."},
    {ChecksSentence::dlContentModel,
     u"More: The <dl> element must contain zero or more name-value groups. Each group must consist of one or more "
     u"<dt> elements followed by one or more <dd> elements. Groups may be wrapped in a <div> element (all groups or "
     u"none). Script-supporting elements may be intermixed with the groups. Note: The <dl> element is inappropriate "
     u"for marking up dialogue."},
    // ARIA
    {ChecksSentence::ariaOnlyValidRole, u"The only valid role for \"{1}\"{2} is role={3}."},
    {ChecksSentence::ariaValidRoles, u"The valid roles for \"{1}\"{2} are: {3}."},
    {ChecksSentence::ariaListReinstate,
     u"However, some user agents suppress a list's implicit ARIA semantics if list markers are removed. Use "
     u"role=\"{1}\" to reinstate the role if necessary (otherwise specifying this role is generally not recommended)."},
    {ChecksSentence::ariaRemoveDefaultRole, u"Consider removing (not setting) the default implicit ARIA role \"{1}\"."},
    {ChecksSentence::ariaRoleHint,
     u"The \"{1}\" attribute is supported by the \"{2}\" role but not by the \"{3}\" role."},
    {ChecksSentence::ariaRoleAlsoSupports,
     u" In addition to any supported global \"aria-*\" attributes, the \"{1}\" role also supports the following "
     u"attribute(s): {2}."},
    {ChecksSentence::ariaRoleSupportsNone, u" The \"{1}\" role does not support any \"aria-*\" attributes (except for "
                                           u"any global attributes that may apply)."},
    {ChecksSentence::ariaContextImgEmptyAlt, u"with <img> elements with alt=\"\" (except for aria-hidden=\"true\")"},
    {ChecksSentence::ariaContextHiddenInput, u"with <input> elements with type=\"hidden\""},
    {ChecksSentence::ariaContextHere, u"here"},
    {ChecksSentence::ariaDowngradedAriaHidden,
     u"Note that this message was downgraded because of the aria-hidden=\"true\" attribute."},
    {ChecksSentence::ariaDowngradedHidden,
     u"Note that this message was downgraded because of the \"hidden\" attribute."},
    {ChecksSentence::ariaToolbarNote,
     u"NOTE: If there is more than one toolbar element on the page then naming is required."},
    {ChecksSentence::ariaNavigationExample,
     u"For example, use something like aria-label=\"Main menu\". Omit the term \"navigation\" because screen readers "
     u"will read both the role (which is navigation) and the label."},
    {ChecksSentence::ariaNoneNotInTree,
     u"An element with role=\"none\" is not part of the accessibility tree (except in error cases)."},
    {ChecksSentence::ariaPresentationNotInTree,
     u"An element with role=\"presentation\" is not part of the accessibility tree (except in error cases)."},
    {ChecksSentence::ariaDoNotNameRole,
     u"Do not use the \"aria-label\" or \"aria-labelledby\" attribute to provide an accessible name with the \"{1}\" "
     u"role."},
    {ChecksSentence::ariaDoNotName, u"Do not use the \"aria-label\" or \"aria-labelledby\" attribute."},
    // text alternatives
    {ChecksSentence::altClickHereDevice,
     u"Furthermore, phrases like \"click here\" are device-dependent because they assume the use of a mouse."},
    {ChecksSentence::altDescribeMeaning, u"Be sure to describe the meaning of the image instead of the image itself."},
    {ChecksSentence::altReviseText, u"Consider revising the alt text."},
    {ChecksSentence::altReviseToThePoint, u"Consider revising the alt text to jump straight to the point."},
    {ChecksSentence::altVisit, u"Visit {1} for more information."},
    {ChecksSentence::altLogoAdvice,
     u"For example, include the fully spelled out company name in the alt text, as in \"Tarnwick Works LLC\", but "
     u"don't include the word \"logo\" unless the fact that it's a logo is what needs to be conveyed."},
    {ChecksSentence::altShorteningKeywords,
     u"When shortening, be sure to retain/use relevant keywords and search terms but don't overdo it."},
    {ChecksSentence::altLongDescription,
     u"If a long description is needed then consider using the WAI-ARIA \"aria-describedby\" or \"aria-details\" "
     u"attribute."},
    {ChecksSentence::altLongerDescription, u"Consider a longer and better description of the object."},
    {ChecksSentence::altLengtheningKeywords,
     u"When lengthening, be sure to use relevant keywords and search terms but don't overdo it."},
    {ChecksSentence::altDifferentPurposes,
     u"The alt text serves as *alternative* content when the image is not displayed or seen. The title text is used "
     u"to provide *additional* information and is often displayed as a tool-tip (but only on devices with a mouse "
     u"pointer)."},
    // scripts and event handlers
    {ChecksSentence::mouseHandlersExample,
     u"For example, \"onmouseout\" handlers should have an equivalent \"onblur\" handler and \"onmouseover\" handlers "
     u"should have an equivalent \"onfocus\" handler. Use logical event handlers (which are not device-dependent) "
     u"whenever possible."},
    {ChecksSentence::mouseHandlersVisit, u"Visit {1}, {2} and {3} for more information."},
    {ChecksSentence::javascriptHrefLastTime,
     u" This is the last time that this message will be generated. There may be other \"href\" attributes with "
     u"\"javascript:\" links."},
    // form control labels
    {ChecksSentence::labelTalkingBrowsers,
     u" Information attached to controls via the <label> element can be very useful to users of talking browsers. "
     u"Note that \"id\" and \"for\" values are case-sensitive. Visit {1} for more information."},
    {ChecksSentence::labelLargePrint,
     u" Information attached to controls via the <label> element may be used to provide large print, braille, "
     u"speech, symbols, or simpler language and can be very useful to users of talking browsers. Note that \"id\" "
     u"and \"for\" values are case-sensitive."},
    {ChecksSentence::labelVisitTwo, u" Visit {1} and {2} for more information."},
    {ChecksSentence::labelUseTitle, u" Note: Use the \"title\" attribute when labels cannot be used."},
    {ChecksSentence::labelUseTitleWcag20,
     u" Note: Use the \"title\" attribute when labels cannot be used [A, 1.1.1; H65] [A, 1.3.1; H65] [A, 3.3.2; H65] "
     u"[A, 4.1.2; H65]."},
    {ChecksSentence::labelSection508Forms,
     u" When electronic forms are designed to be completed online, the form shall allow people using assistive "
     u"technology to access the information, field elements, and functionality required for completion and "
     u"submission of the form, including all directions and cues [Section 1194.22 (n)]."},
    {ChecksSentence::labelWithFor, u" (a <label> element with for=\"{1}\")"},
    {ChecksSentence::labelTitleExample,
     u"For example, for an address field: title=\"Example: 101 Validation St, Dallas, TX\", or for an account number "
     u"field: title=\"The account number can be found in the upper left corner of your statement.\""},
    {ChecksSentence::inlineOnlyTail, u" The <{1}> element may contain only inline elements in this document type."},
    {ChecksSentence::captionInlineOnlyTail,
     u" The <{1}> element may contain only inline elements in this document type. Note: In HTML5, flow content is "
     u"allowed in <{1}>."},
    {ChecksSentence::blockOnlyTail,
     u" The <{1}> element may directly contain only block-level elements{2} in this document type."},
    {ChecksSentence::imageSizeClassNote,
     u" Please note that this tag has a \"class\" attribute and that style definitions are not checked for "
     u"\"height\" and \"width\" values."},
    {ChecksSentence::spacerImageWcag20, u"[A, 1.1.1; C18]."},
    {ChecksSentence::srcsetNoDescriptorRepeated1x,
     u"This image candidate string has no descriptors so it is equivalent to having a 1x descriptor, but a 1x "
     u"descriptor has already been used with (or assigned to) a previous image candidate string. Image candidate "
     u"strings for the same element must not have the same pixel density descriptor value as another image candidate "
     u"string."},
    {ChecksSentence::srcsetDensityRepeated,
     u"The pixel density descriptor {1}x contains a value that has already been used with a previous image candidate "
     u"string. Image candidate strings for the same element must not have the same pixel density descriptor value as "
     u"another image candidate string. Note that image candidate strings with no descriptors is equivalent to an image "
     u"candidate string with a 1x descriptor."},
    {ChecksSentence::srcsetDensityNotPositive,
     u"The pixel density descriptor does not include a valid positive floating point number before the 'x' "
     u"character."},
    {ChecksSentence::srcsetWidthNotPositive,
     u"The width descriptor does not include a valid positive integer before the 'w' character."},
    {ChecksSentence::srcsetWidthRepeated,
     u"The width descriptor \"{1}w\" contains a value that has already been used with a previous image candidate "
     u"string. Image candidate strings for the same element must not have the same width descriptor value as another "
     u"image candidate string."},
    {ChecksSentence::srcsetDescriptorHelp,
     u"Image descriptors may be one of the following: a positive integer followed by a lowercase 'w' (for width) or a "
     u"positive floating-point number followed by a lowercase 'x' (for pixel density)."},
    {ChecksSentence::srcsetWidthRequiredMore,
     u" If the \"{1}\" attribute is present then all image candidate strings for that element must have the width "
     u"descriptor specified."},
    {ChecksSentence::sizesFallbackReminder,
     u" Don't forget the default/fallback <source-size-value> as the last part of the value."},
    {ChecksSentence::idAspNote,
     u"Disabling this message will disable it only for values beginning with \"__asp\" or \"_asp\"."},
    {ChecksSentence::idPeriodsColonsAdvice,
     u"It is recommended that periods and colons not be used in ID values, and that ID values start with an alpha "
     u"character (a-z and A-Z) and contain only the following characters: (A-Z), (a-z), (0-9), hyphens (-), and "
     u"underscores (_). It's also recommended that ID values be treated as case-sensitive."},
    {ChecksSentence::idAlphabeticStartAdvice,
     u"Even though this is technically allowed by HTML5, it is recommended that ID values start with an alpha "
     u"character (a-z and A-Z) and contain only the following characters: (A-Z), (a-z), (0-9), hyphens (-), and "
     u"underscores (_). It's also recommended that ID values be treated as case-sensitive. Using ID values that "
     u"follow these recommendations will help avoid miscellaneous problems with CSS and JavaScript and will also be "
     u"HTML 4.01 compatible. Note that spaces are not allowed."},
    {ChecksSentence::idAlphabeticStartShort, u"This is not recommended even though it's technically allowed by HTML5."},
    {ChecksSentence::placeholderLinkAccMore,
     u"Using \"{1}\" for the link text may cause accessibility problems. For example, visually impaired "
     u"users often view a list of links contained on a page, and links named \"{2}\" are not useful "
     u"(imagine viewing a list of links contained on a page, and there are 10 different links named "
     u"\"{2}\", with no other descriptive information). Furthermore, poor link text is bad for SEO and may "
     u"be considered bad style. "},
    {ChecksSentence::placeholderLinkSeoMore, u"Furthermore, poor link text may also cause accessibility issues. "},
    {ChecksSentence::placeholderLinkLimit, u"This message for \"{1}\" is displayed up to 3 times."},
    {ChecksSentence::ampUseInstead, u" Use \"{1}\" instead."},
    {ChecksSentence::ampScriptExample, u" Example of the missing required script: {1}{2}."},
    {ChecksSentence::ampScriptElement, u"<script async custom-element=\"{1}\" src=\"{2}/v0/{3}\"></script>"},
    {ChecksSentence::ampComponentDocumentation, u" Visit {1}/documentation/components/{2}/ for more information."},
    {ChecksSentence::ampAllowedValue, u"The allowed value for the \"{1}\" attribute for the <{2}> element is: "},
    {ChecksSentence::ampAllowedValues, u"The allowed values for the \"{1}\" attribute for the <{2}> element are: "},
    {ChecksSentence::embeddedScriptMore,
     u"Using external script documents (instead of embedding script content directly into pages) is better design "
     u"and has other benefits (like allowing for script caching)."},
    {ChecksSentence::commentedScriptTail,
     u" For maximum compatibility, it is recommended that scripts (especially longer scripts) be placed in an "
     u"external script file and that the \"src\" attribute be used to specify the location of the external script. "
     u"The next best option for XHTML documents would be to NOT put the script content in a comment."},
    {ChecksSentence::commentedStyleTail,
     u" For maximum compatibility, the style information should be in an external style sheet. The next best option "
     u"for XHTML documents is to NOT put the style information in a comment (because using comments will not work "
     u"when an XHTML document is correctly treated as XHTML)."},
    {ChecksSentence::whitespaceAdviceMore,
     u"While technically allowable, this whitespace may not be wanted. Note: Newlines (line breaks) are considered "
     u"whitespace."},
    {ChecksSentence::whitespaceAdvice, u"This may not be wanted."},
    // empty, adjacent and duplicate link text
    {ChecksSentence::linkTextUnusual,
     u"Although link text is not technically required, it is unusual not to have any. "},
    {ChecksSentence::linkWithoutTextHelp,
     u"Should this element contain link text or another element like <img> with alt text?"},
    {ChecksSentence::linkImageWithoutAltHelp,
     u"Should this element contain link text or should the contained <img> element have alt text?"},
    {ChecksSentence::adjacentLinksHelp,
     u"Do not place two links next to each other without non-linked, printable characters between them because the "
     u"two links may be rendered as a single link in some user agents."},
    // frame titles
    {ChecksSentence::frameTitleTail,
     u" \"{1}\" is probably not a useful and meaningful frame title. Examples of good frame titles: \"Table of "
     u"Contents\", \"Where the content is displayed\", and \"Sitewide navigation bar\" (or simply \"Navigation\")."},
    // form control names
    {ChecksSentence::formNameConflictMore,
     u" It is recommended that the value of the \"{1}\" attribute be changed to avoid potential conflict when "
     u"accessing the form object's properties, methods, and event handlers. Values that should not be used include "
     u"\"action\", \"elements\", \"encoding\", \"length\", \"method\", \"name\", \"target\", \"reset\", "
     u"\"submit\", and some others."},
    {ChecksSentence::formNameConflictShort,
     u"It is recommended that the value be changed to avoid potential conflict."},
    // percent sizes
    {ChecksSentence::percentSizeHtml5More,
     u"Specify these values as pixel sizes without a unit or percent. If you cannot express the width and/or height "
     u"in pixels then use CSS instead."},
    {ChecksSentence::percentSizeMore,
     u"Note that percent values are not valid in HTML5, only pixel sizes without a unit. If you cannot express the "
     u"width and/or height in pixels then we recommend using CSS instead."},
    {ChecksSentence::referenceCaseNote, u" Note: IDs are treated as being case-sensitive."},
    {ChecksSentence::referenceLabelNote,
     u" Note: IDs are treated as being case-sensitive and <input> elements with type=\"hidden\" are not "
     u"labelable."},
    {ChecksSentence::referenceLabelWcag20, u" [A, 1.3.1; F17, F62]{1}. Visit {2} and {3} for more information."},
    {ChecksSentence::referencePopoverNote,
     u" Ensure that there is an element with id=\"{1}\" and a \"popover\" attribute. Note: IDs are treated "
     u"as being case-sensitive."},
    {ChecksSentence::meterHighValue, u" ({1})."},
    {ChecksSentence::coordsRectangleFormat,
     u" For rectangles (a rectangle is the default when the \"shape\" attribute is omitted), the value for "
     u"the \"{1}\" attribute should be in the following format: \"left-x,top-y,right-x,bottom-y\"."},
    {ChecksSentence::coordsCircleFormat,
     u" For circles, the value for the \"{1}\" attribute should be in the following format: "
     u"\"center-x,center-y,radius\". The radius value must be non-negative."},
    {ChecksSentence::coordsPolygonFormat,
     u" For polygons, the value for the \"{1}\" attribute should be in the following format: "
     u"\"x1,y1,x2,y2,x3,y3,...,xN,yN\". The coordinates represent the points of the polygon, and must be "
     u"given in order. At least six integers (for three coordinates) must be provided. Note that the first "
     u"x,y coordinate should be the same as the last. When they\'re not the same, the user agent should "
     u"infer an additional coordinate pair to close the polygon."},
    {ChecksSentence::classEmptyAdvice,
     u"While this is technically allowed, it's probably useless. The value is typically a set of "
     u"space-separated tokens representing the various classes that the element belongs to. Consider "
     u"removing this attribute or using it to specify classes. "},
    {ChecksSentence::classLeadingPeriodAdvice,
     u"It's unusual (but not technically invalid) for a class name to start with a period."},
    {ChecksSentence::tagsInAttributeValueAdvice, u"If not tags, then escape the '<' character with \"&lt;\"."},
    {ChecksSentence::readableWithoutStyleMeans,
     u"This means that when a document is rendered without its associated style sheet(s) that it is still "
     u"possible to read it."},
    {ChecksSentence::bodyColoursWcag20, u" [AA, 1.4.3; F24]. Visit {1} for more information."},
    {ChecksSentence::colourDifferenceEnd125,
     u". This is below the recommended value of 125 [P3, 2.2]. Note: Sufficient contrast for images is "
     u"Priority 2 (AA) while sufficient contrast for text is Priority 3 (AAA); assuming these colors are "
     u"for text."},
    {ChecksSentence::colourDifferenceEnd500,
     u". This is below the recommended value of 500 [P3, 2.2]. Note: Sufficient contrast for images is "
     u"Priority 2 (AA) while sufficient contrast for text is Priority 3 (AAA); assuming these colors are "
     u"for text."},
    {ChecksSentence::contrastBelowLarge3, u"It's also below the minimum 3:1 for large-scale text. "},
    {ChecksSentence::contrastLargeOk3, u"Contrast ratio is OK for large-scale text (at least 3:1). "},
    {ChecksSentence::contrastExceptionsAA,
     u"Exceptions: 1) Large Text (18pt+ or bold 14pt+): Large-scale text and images of large-scale text "
     u"have a contrast ratio of at least 3:1, 2) Incidental, 3) Logotypes (see 1.4.3 for more info)"},
    {ChecksSentence::contrastBelowLarge45, u"It's also below the minimum 4.5:1 for large-scale text. "},
    {ChecksSentence::contrastLargeOk45, u"Contrast ratio is OK for large-scale text (at least 4.5:1). "},
    {ChecksSentence::contrastExceptionsAAA,
     u"Exceptions: 1) Large Text (18pt+ or bold 14pt+): Large-scale text and images of large-scale text "
     u"have a contrast ratio of at least 4.5:1, 2) Incidental, 3) Logotypes (see 1.4.6 for more info)"},
};
// The same rule for the second table, which is indexed in the same way by ChecksSentence. When
// adding a sentence, mind its edges as well as its place: tableMajorityWidth starts with a space
// and can follow a full stop directly, while ariaValidRoles has none and suits a text that already
// ends in one, such as ariaRoleNotValid. Some entries are only parts of a sentence: typedElements,
// filled in, fits the second place of fieldNotValidFor.
static_assert(rowsInPlace(sentences), "a row of the sentence table is not in the place of its sentence");

} // namespace

// Finds the row by position, in constant time and without a bounds check, so the value must be a
// real ChecksMessage with a row; a number cast to the enum from elsewhere could read outside the
// array. The reference points into a constant table that lives as long as the program, so callers
// may keep it and must not free anything. The text in the entry still has its numbered places
// unfilled; checksText fills them.
const MessageEntry &checksMessage(ChecksMessage message) { return messages[static_cast<size_t>(message)].entry; }

// Gives the raw sentence as a terminated string, with places such as {1} still in it. Returning
// data() without the length works only because each view covers a whole literal, whose terminator
// follows directly; a row made from a shortened view would run on into the cut-off part. The
// pointer stays valid for the whole run. As in checksMessage, the index is not checked.
const char16_t *checksSentence(ChecksSentence sentence) {
  return sentences[static_cast<size_t>(sentence)].entry.data();
}

// Reads the same row as checksSentence but keeps the stored length, so a caller that needs the
// size does not have to search for the terminator. The length does not count the terminator. The
// places are not filled here either, which suits sentences without any, such as ariaContextHere;
// for one with places use appendChecksSentence.
std::u16string_view checksSentenceView(ChecksSentence sentence) {
  return sentences[static_cast<size_t>(sentence)].entry;
}

// Builds the finished text in a new store that the caller then owns; the table entry stays
// unchanged and can be used again with other arguments. Arguments go by number, from {1}: for
// rangeMaxBelowMin, "max", "min" and "<input>" give: The "max" value is less than the "min" value
// on element <input>. A number may occur more than once, as {1} and {2} do in numberMaxlengthSize,
// so count the highest number and not the places. The arguments are views, so the strings behind
// them must live until the call returns.
StrStore checksText(ChecksMessage message, std::initializer_list<std::u16string_view> args) {
  StrStore text;
  appendMessageText(checksMessage(message).text, args, text);
  return text;
}

// Adds to the end of the store, so the order of calls is the order of reading: first the message
// from checksText, then its sentences. No separator is put in here; a space has to come from the
// end of the earlier text, the start of the sentence or the caller. Numbers start again at {1} for
// each sentence: after tableUnevenRows, whose {1} is the count of rows, the {1} of
// tableMajorityWidth is the first argument of this call. Optional places need an argument too,
// empty if there is nothing to say.
void appendChecksSentence(StrStore &out, ChecksSentence sentence, std::initializer_list<std::u16string_view> args) {
  appendMessageText(checksSentence(sentence), args, out);
}
