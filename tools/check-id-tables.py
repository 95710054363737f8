#!/usr/bin/env python3
"""Fails when one number has two meanings in the id tables.

Gathers the named constants of every id table (src/base/error_ids.h and each area's *_ids.h) and sorts them into
three number spaces: ids (integers of seven digits or more, and the number that begins or follows a text id such as
u"2011041252: " or u"Name(): 2012050801"), the classic message numbers of the markup checker (msg*, info* and id*
constants below 1000) and message categories (category* constants). Other small constants (limits, statuses, rule
types) name no id and are left out.

Beyond the tables, every other source file in src/ is searched for named constants of date-coded message ids (ten
digits, 2000000000 to 2099999999): a number declared there under a second name, or in a second file, is a clash as
well. In the engine (src/engine) such an id belongs in the area's table: a .cpp file that declares one fails.

The message tables (the engine's *_messages.cpp files whose rows name their message, {Message::name, {id, ...}})
are read as well: a row that writes its id as a number declares that id under the row's message name, so it clashes
with a named constant or another row that gives the number a second meaning. A row that writes its id as a name
declares nothing (the compiler ties the name to the id table), but it ties the name to its message: an id name
that a second row of the tables names too is a fault (a row that names its neighbour's id builds and runs), unless
the two rows are one message in other contexts (their message names differ only by a context suffix, CONTEXT_SUFFIX
below) or the group is listed in SHARED_ROW_IDS with the reason why the rows share the id.

A number given under two names is a clash unless the pair is listed in ALIASES below with the reason why the two
names mean the same thing, or the number is one the system reports under both meanings on purpose.

Usage: tools/check-id-tables.py [TOP]   (TOP: the top of the tree; by default this script's parent folder)
"""
import pathlib
import re
import sys

# Numbers that more than one name carries on purpose, each with the reason. A key is (space, number); its value the
# set of names (TABLE:NAME) allowed to share it and the reason.
ERRORS, CHECKS = 'src/base/error_ids.h:', 'src/engine/checks/checks_ids.h:'
DOCUMENT, RULES = 'src/engine/document/document_ids.h:', 'src/engine/rules/rules_ids.h:'
MARKUP = 'src/engine/markup/markup_ids.h:'
CSS = 'src/engine/css/css_ids.h:'
EDITOR_VIEWS = 'src/editor/app/documents/document_messages.cpp:'
HEADERS = 'src/engine/links/http_header_messages.cpp:'
ALIASES = {
    ('id', 2002071602): ({ERRORS + 'xmlErrorMisplacedEndTag', CHECKS + 'msgModeErrorsOnly'},
                         'an error code of the XML reader and the id of a mode notice: both fixed numbers that hosts '
                         'and programs see, in two spaces that never meet (error holders, the message list)'),
    ('id', 2002071603): ({ERRORS + 'xmlErrorEndTagGreater', CHECKS + 'msgModeErrorsWarnings'},
                         'the same pair of spaces as 2002071602'),
    ('id', 2011041252): ({DOCUMENT + 'wrapMessage', RULES + 'wrapMatchNumber'},
                         'the fixed exception prefix of two builtins; the text after it names the builtin'),
    ('id', 2011041291): ({DOCUMENT + 'wrapClearMessages', DOCUMENT + 'wrapSetClosed', RULES + 'wrapClearCookies'},
                         'the fixed exception prefix of three builtins; the text after it names the builtin'),
    ('id', 2017110800): ({MARKUP + 'idOmittedBody', MARKUP + 'internalTextTokenError'},
                         'the id of the omitted-body message and the text of an internal exception: a message id and '
                         'an exception text never meet'),
    ('id', 2003013000): ({CHECKS + 'msgHeadingSkipped', CHECKS + 'msgCoordsWhitespace'},
                         'the ids of the white-space coords message and of a heading message: message-id filters rely '
                         'on both'),
    ('id', 2003013001): ({CHECKS + 'msgHeadingOrderWcag10', CHECKS + 'msgCoordsInvalidInteger'},
                         'the same pair of meanings as 2003013000'),
    ('id', 2017041200): ({MARKUP + 'idRootElementUsedAgain', CSS + 'idTextAfterSelector'},
                         'a second html element (markup) and text after a selector (CSS): both meanings carry this id '
                         'in the messages hosts and message-id filters see'),
    ('id', 2019092005): ({CSS + 'msgPolygonSpecifiesLessThanVertices', CSS + 'msgPolygonInvalid'},
                         'an invalid polygon() and its note of fewer than three vertices: both reports of polygon() carry '
                         'this id in the messages hosts and message-id filters see'),
    ('id', 2025102201): ({HEADERS + 'HeaderMessage::expectCtDeprecated',
                          HEADERS + 'HeaderMessage::attributionTriggerExperimental'},
                         'the Expect-CT deprecation note carries the number of the Attribution-Reporting-Register-'
                         'Trigger note: message-id filters of both notes rely on it'),
    ('id', 2025103002): ({HEADERS + 'HeaderMessage::xSourceMapDeprecated', HEADERS + 'HeaderMessage::trailerLimited'},
                         'the X-SourceMap deprecation note carries the number of the Trailer note, as above'),
    ('id', 2004012800): ({MARKUP + 'msgMisspelledWords', EDITOR_VIEWS + 'keywordMessageId'},
                         'the editor finds the words of the spelling message by its id; it sees no engine table'),
    ('id', 2021120200): ({MARKUP + 'msgMisspelledWordsNested', EDITOR_VIEWS + 'keywordMessageId2'},
                         'the same message of a nested document'),
    ('id', 2010101800): ({MARKUP + 'msgRepeatedWords', EDITOR_VIEWS + 'repeatedWordMessageId'},
                         'the editor finds the words of the repeated-words message by its id'),
    ('id', 2021120201): ({MARKUP + 'msgRepeatedWordsNested', EDITOR_VIEWS + 'repeatedWordMessageId2'},
                         'the same message of a nested document'),
}

# Id names that more than one row of the message tables names on purpose: the id name, the set of the rows' message
# names and the reason.
WORDINGS = 'wordings of one message that its callers choose by the case met; message-id filters see one id'
NUMBER = 'the singular and the plural wording of one message'
BOTH = 'two reports that carry this id in the messages hosts and message-id filters see'
SHARED_ROW_IDS = {
    'checks_ids::msgTableRowWidthDiffers': ({'tableRowWiderThanFirst', 'tableRowNarrowerThanFirst'}, WORDINGS),
    'checks_ids::msgTableColumnBeyondRows': ({'tableColumnBeyondRows', 'tableColumnsBeyondRows'}, NUMBER),
    'checks_ids::msgTableHeaderIdUnknown': ({'tableHeaderIdNotRecorded', 'tableHeaderIdNotInTable'}, WORDINGS),
    'checks_ids::msgNotInlineContent': ({'notPhrasingInAddress', 'notPhrasing', 'notInlineInDocType'}, WORDINGS),
    'checks_ids::msgSrcsetCandidateListFault': ({'srcsetMissingCandidate', 'srcsetDescriptorInvalid'}, BOTH),
    'checks_ids::msgCoordsCount': ({'coordsRectangleCount', 'coordsCircleCount', 'coordsPolygonOdd',
                                    'coordsPolygonFew'}, WORDINGS),
    'checks_ids::msgClassEmpty': ({'classEmpty', 'classOnlySpace'}, WORDINGS),
    'checks_ids::msgIgnoredCssProperties': ({'ignoredCssProperty', 'ignoredCssProperties'}, NUMBER),
    'coreids::msgAttributesWithColons': ({'attributeWithColon', 'attributesWithColons'}, NUMBER),
    'coreids::msgCongratulationsWarnings': ({'congratulationsWarning', 'congratulationsWarnings'}, NUMBER),
    'markupids::msgCheckerText': ({'selfClosedShouldHaveEndTag', 'selfClosedMustHaveEndTag'}, WORDINGS),
    'markupids::idSkipLinksFound': ({'skipLinkFound', 'skipLinksFound'}, NUMBER),
    'markupids::idUnknownCustomElements': ({'customElementFound', 'customElementsFound'}, NUMBER),
    'css_ids::idSupportsMixed': ({'andInsteadOfOr', 'orInsteadOfAnd'}, WORDINGS),
    'css_ids::idUnknownElement': ({'commentElement', 'unknownElement'}, BOTH),
    'css_ids::idFeatureValuesDeclaration': ({'featureValuesBlock', 'featureValuesBlockBrief'}, WORDINGS),
    'css_ids::msgEnvUsed': ({'envInFunction', 'envInValue'}, WORDINGS),
    'css_ids::idMissingRightBrace': ({'rightBraceUnmatched', 'rightBraceMissing'}, WORDINGS),
    'css_ids::idMissingLeftBrace': ({'leftBraceStray', 'leftBraceCustomProperty', 'leftBraceMissing'}, WORDINGS),
    'css_ids::idNestingTooDeep': ({'nestingTooDeep', 'conditionsTooDeep', 'functionsNestedTooDeep'}, WORDINGS),
    'css_ids::idMixedCombinators': ({'mediaOrNotAnd', 'mediaAndNotOr'}, WORDINGS),
    'css_ids::msgHexColourHint': ({'hexColourHint', 'displayHiddenHint'}, BOTH),
    'css_ids::msgVarUsed': ({'varInFunction', 'varInValue'}, WORDINGS),
    'css_ids::msgInvalidTypeSelector': ({'invalidTypeSelector', 'commentEndSelector'}, BOTH),
    'css_ids::idFamilySpaces': ({'familyNameSpaces', 'familySpacesUnquoted'}, WORDINGS),
    'css_ids::msgDoublePositionStops': ({'doublePositionStops', 'doublePositionConicStops'}, WORDINGS),
    'css_ids::repeatedValue': ({'repeatedValueWith', 'repeatedValue'}, WORDINGS),
    'css_ids::idTypeMismatch': ({'functionTypeMismatch', 'valueTypeMismatch'}, WORDINGS),
    'css_ids::msgCssFontVariantCapsAllsmallallpetiteAccessWcag21': ({'fontVariantAllCaps',
                                                                     'fontVariantAllCapsAccess'}, WORDINGS),
    'css_ids::msgCssFontVariantCapsAllsmallallpetiteAccess': ({'fontVariantAllCapsNote',
                                                               'fontVariantAllCapsNoteAccess'}, WORDINGS),
    'css_ids::idUnknownAtRule': ({'atRuleNoName', 'atRuleUnknown'}, WORDINGS),
    'css_ids::missingRightParen': ({'lexUnclosedGroup', 'lexUnclosedFunction'}, WORDINGS),
    'css_ids::containerUnit': ({'containerUnitsExtra', 'containerUnits'}, WORDINGS),
    'css_ids::msgOutsideZeroToOne': ({'outsideZeroToOneArgument', 'outsideZeroToOne'}, WORDINGS),
    'css_ids::msgIntegerOnly': ({'integerArgument', 'integerPropertyFloatingPoint', 'integerPropertyScientific',
                                 'integerValue'}, WORDINGS),
    'css_ids::msgListElementExpected': ({'listElementExpected', 'listCommaInstead'}, WORDINGS),
}
# Message names that differ only by one of these endings are one message in other contexts (a style attribute, an
# SVG attribute, a bad value, a place given as "here").
CONTEXT_SUFFIX = re.compile(r'(InAttribute|Attribute|Svg|BadValue|Here)$')

CONSTANT = re.compile(
    r'^\s*(?:inline\s+)?constexpr\s+(?:const\s+)?[\w:]+\s*(?:const\s*)?\*?\s*(?:const\s+)?(\w+)(\[\])?\s*=\s*(.+?);')
ENUMERATOR = re.compile(r'^\s*(\w+)\s*=\s*(-?\d+),')
TEXT = re.compile(r'^u"([^"]*)"$')
TEXT_NUMBER = re.compile(r'^(?:[\w:]+\(\): |\(error |\[ERROR )?(\d+)(?:$|[: )])')


DATE_ID = re.compile(r'(\w+)\s*=\s*(20[0-9]{8})\b')
LEADING_CONSTEXPR = re.compile(r'^\s*(?:static\s+)?(?:inline\s+)?constexpr\s')


def other_files(top, table_paths):
    """The source files of src/ that are not id tables."""
    known = set(table_paths)
    for path in sorted((top / 'src').rglob('*')):
        if path.suffix in ('.h', '.cpp') and path not in known:
            yield path


def date_ids(path, top):
    """The named constants of date-coded ids that a source file outside the tables declares."""
    table = str(path.relative_to(top))
    for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
        if not LEADING_CONSTEXPR.match(line):
            continue
        for name, value in DATE_ID.findall(line.split('//')[0]):
            yield 'id', int(value), f'{table}:{name}', number


MESSAGE_ROW = re.compile(r'\{\s*(\w+::\w+),\s*\{\s*(-?\d+)\s*,')


def message_tables(top):
    """The engine's message tables whose rows name their message."""
    for path in sorted((top / 'src/engine').glob('*/*_messages.cpp')):
        text = path.read_text(encoding='utf-8')
        if 'TableRow<' in text or 'firstMisplacedRow(' in text:
            yield path


def message_row_ids(path, top):
    """The ids that the rows of a message table write as numbers, each under the row's message name."""
    table = str(path.relative_to(top))
    text = path.read_text(encoding='utf-8')
    for match in MESSAGE_ROW.finditer(text):
        value = int(match.group(2))
        if abs(value) >= 1000000:
            yield 'id', abs(value), f'{table}:{match.group(1)}', text.count('\n', 0, match.start()) + 1


MESSAGE_ROW_NAME = re.compile(r'\{\s*\w+::(\w+),\s*\{\s*([A-Za-z_][\w:]*)\s*,')


def shared_row_ids(top):
    """The faults of the rows that write their id as a name: a name that rows of two messages give, unless the
    messages are one in other contexts or SHARED_ROW_IDS lists them; and the stale entries of SHARED_ROW_IDS."""
    rows = {}
    for path in message_tables(top):
        table = str(path.relative_to(top))
        text = path.read_text(encoding='utf-8')
        for match in MESSAGE_ROW_NAME.finditer(text):
            line = text.count('\n', 0, match.start()) + 1
            rows.setdefault(match.group(2), []).append((match.group(1), f'{table} line {line}'))
    faults = []
    used = set()
    for id_name, named in sorted(rows.items()):
        messages = {message for message, _ in named}
        if len({CONTEXT_SUFFIX.sub('', message) for message in messages}) < 2:
            continue
        allowed = SHARED_ROW_IDS.get(id_name)
        if allowed and {CONTEXT_SUFFIX.sub('', message) for message in messages} <= allowed[0]:
            used.add(id_name)
            continue
        listed = ', '.join(f'{message} ({where})' for message, where in named)
        faults.append(f'the id {id_name} is named by the rows of more than one message: {listed}')
    for id_name in sorted(set(SHARED_ROW_IDS) - used):
        faults.append(f'the rows listed for {id_name} no longer share it; remove it from SHARED_ROW_IDS')
    return faults


def tables(top):
    found = [top / 'src/base/error_ids.h']
    found += sorted((top / 'src').glob('engine/*/*_ids.h'))
    found += sorted((top / 'src').glob('cmdline/*_ids.h'))
    found += sorted((top / 'src').glob('ui/*_ids.h'))
    found += sorted((top / 'src').glob('wizard/*/*_ids.h'))
    return found


def space_of(name, value, is_text):
    """The number space of a constant, or None when it names no id."""
    if is_text:
        return 'id'
    if name.startswith('category'):
        return 'category'
    if abs(value) >= 1000000:
        return 'id'
    if value < 1000 and re.match(r'(msg|info|id)[A-Z]', name):
        return 'message number'
    return None


def constants(path, top):
    table = str(path.relative_to(top))
    for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
        line = line.split('//')[0] if '"' not in line else line
        match = CONSTANT.match(line)
        if match:
            name, raw = match.group(1), match.group(3).strip()
            text = TEXT.match(raw)
            if text:
                digits = TEXT_NUMBER.match(text.group(1))
                if not digits:
                    continue
                value, is_text = int(digits.group(1)), True
            elif re.fullmatch(r'-?\d+', raw):
                value, is_text = int(raw), False
            else:
                continue
        else:
            match = ENUMERATOR.match(line)
            if not match:
                continue
            name, value, is_text = match.group(1), int(match.group(2)), False
        space = space_of(name, value, is_text)
        if space is not None:
            yield space, abs(value), f'{table}:{name}', number


def main():
    top = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    by_number = {}
    table_paths = tables(top)
    for path in table_paths:
        for space, value, name, line in constants(path, top):
            by_number.setdefault((space, value), []).append((name, line))
    bad = 0
    rows = list(message_tables(top))
    if not rows:
        print('no message table whose rows name their message was found')
        bad += 1
    for path in rows:
        for space, value, name, line in message_row_ids(path, top):
            by_number.setdefault((space, value), []).append((name, line))
    for path in other_files(top, table_paths):
        for space, value, name, line in date_ids(path, top):
            by_number.setdefault((space, value), []).append((name, line))
            if path.suffix == '.cpp' and path.relative_to(top).parts[:2] == ('src', 'engine'):
                print(f'{name} (line {line}): the id {value} is declared in a .cpp file; give it a name in its '
                      f'area\'s id table')
                bad += 1
    for fault in shared_row_ids(top):
        print(fault)
        bad += 1
    used_aliases = set()
    for key, names in sorted(by_number.items()):
        if len(names) < 2:
            continue
        allowed = ALIASES.get(key)
        if allowed and {name for name, _ in names} <= allowed[0]:
            used_aliases.add(key)
            continue
        bad += 1
        listed = ', '.join(f'{name} (line {line})' for name, line in names)
        print(f'{key[0]} {key[1]} has more than one name: {listed}')
    for key in sorted(set(ALIASES) - used_aliases):
        print(f'{key[0]} {key[1]}: the allowed names no longer share it; remove it from ALIASES')
        bad += 1
    count = sum(len(names) for names in by_number.values())
    if bad:
        print(f'{bad} numbers with more than one meaning among {count} constants')
        return 1
    print(f'{count} constants, each number with one meaning')
    return 0


if __name__ == '__main__':
    sys.exit(main())
