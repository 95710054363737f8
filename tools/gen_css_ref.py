#!/usr/bin/env python3
"""Generates the CSS reference table (src/engine/css/css_ref_table.inc) from the text files in tools/css_ref.

  tools/gen_css_ref.py                 writes the table
  tools/gen_css_ref.py --check         fails when the checked-in table differs from what would be written
  tools/gen_css_ref.py --extract DIR   rewrites tools/css_ref/webref-syntaxes.tsv and function-prose.tsv from the
                                       node_modules folder DIR holding @webref/css 8.7.8 (MIT)

Inputs: rows.tsv and functions.tsv (the rows in table order, never sorted: the first fitting row wins a lookup),
webref-syntaxes.tsv (syntaxes and their defining specification, extracted), function-prose.tsv (function
descriptions, extracted), overrides.tsv (titles of specifications, syntaxes and texts of irregular rows, and the
module of rows that an earlier level of a specification defines)."""
import json, os, pathlib, re, sys

import generated_file

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(TOP, 'tools', 'css_ref')
OUT = os.path.join(TOP, 'src', 'engine', 'css', 'css_ref_table.inc')


def read_tsv(name):
    rows = []
    with open(os.path.join(DATA, name), encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            rows.append([None if c == '-' else c for c in line.split('\t')])
    return rows


def extract(modules):
    css = json.load(open(os.path.join(modules, '@webref', 'css', 'css.json'), encoding='utf-8'))
    def spec(href):
        m = re.match(r'https://[^/]+/(?:TR/)?([^/#]+)', href or '')
        return m.group(1) if m else '-'
    with open(os.path.join(DATA, 'webref-syntaxes.tsv'), 'w', encoding='utf-8') as o:
        o.write('# extracted from @webref/css 8.7.8 (MIT licence, (c) W3C and contributors) by tools/gen_css_ref.py\n')
        o.write('# name\tat-rule (- for a property)\tsyntax\tspecification\n')
        for p in css['properties']:
            if p.get('syntax'):
                o.write('\t'.join([p['name'], '-', p['syntax'], spec(p.get('href'))]) + '\n')
        for a in css['atrules']:
            for d in a.get('descriptors', []):
                if d.get('syntax'):
                    o.write('\t'.join([d['name'], a['name'], d['syntax'], spec(d.get('href'))]) + '\n')
    with open(os.path.join(DATA, 'function-prose.tsv'), 'w', encoding='utf-8') as o:
        o.write('# extracted from @webref/css 8.7.8 (MIT licence, (c) W3C and contributors) by tools/gen_css_ref.py\n')
        o.write('# name\tsyntax\tdescription\n')
        seen = set()
        for fn in css['functions'] + css.get('selectors', []):
            name = fn['name']
            m = re.match(r'^:{0,2}([A-Za-z-]+)\(\)$', name)
            if not m or m.group(1) in seen:
                continue
            seen.add(m.group(1))
            prose = (fn.get('prose') or '').replace('\t', ' ').replace('\n', ' ').strip()
            sentence = re.match(r'(.+?[.!?])(\s|$)', prose)
            o.write('\t'.join([m.group(1), (fn.get('syntax') or '-').replace('\t', ' '),
                               sentence.group(1) if sentence and len(sentence.group(1)) < 300 else '-']) + '\n')


KIND_NAMES = {5: '@color-profile', 7: '@counter-style', 10: '@font-feature-values', 20: '@font-face',
              21: '@font-palette-values', 22: '@function', 29: '@page', 49: '@property', 55: '@view-transition',
              56: '@viewport'}


def build():
    rows = read_tsv('rows.tsv')
    funcs = read_tsv('functions.tsv')
    webref = {}
    for name, at, syntax, spec in read_tsv('webref-syntaxes.tsv'):
        webref.setdefault((name, at), (syntax, spec))
    prose = {n: (s, d) for n, s, d in read_tsv('function-prose.tsv')}
    titles, syn_over, text_over, fsyn_over, module_over = {}, {}, {}, {}, {}
    for r in read_tsv('overrides.tsv'):
        if r[0] == 'title':
            titles[r[1]] = r[2]
        elif r[0] == 'syntax':
            syn_over[r[1]] = r[2:]
        elif r[0] in ('description', 'note'):
            text_over[(r[0], r[1])] = r[2]
        elif r[0] == 'fsyntax':
            fsyn_over[r[1]] = r[2:]
        elif r[0] == 'module':
            for row in r[2:]:
                module_over[row] = r[1]

    out_rows = []
    missing = []
    untexted = []
    cited = set()
    for name, kind, flags, create, texts, plain, fixed, mods2 in rows:
        kind, flags = int(kind), int(flags, 16)
        key = name if kind == 1 else '%s (%s)' % (name, KIND_NAMES[kind])
        syntaxes = []
        if create == 'o' or fixed:
            syntaxes.append((fixed or '<integer>', None))
        elif not plain:
            if key in syn_over:
                o = syn_over[key]
                for i in range(0, len(o), 2):
                    syntaxes.append((o[i], o[i + 1]))
            else:
                at = None if kind == 1 else KIND_NAMES[kind]
                found = webref.get((name, at)) or webref.get((name, None))
                if not found:
                    missing.append(key)
                    continue
                syntax, spec = found
                cited.add(key)
                syntaxes.append(('"%s"' % syntax, module_over.get(key, titles.get(spec, spec))))
            if mods2:
                m = mods2.split('|')
                if len(syntaxes) == 1:
                    syntaxes.append(syntaxes[0])
                syntaxes = [(syntaxes[0][0], m[0]), (syntaxes[1][0], m[1])]
        texts = texts or ''
        desc = text_over.get(('description', key)) if 'D' in texts else None
        note = text_over.get(('note', key)) if 'N' in texts else None
        if 'D' in texts and not desc:
            untexted.append('description of ' + key)
        if 'N' in texts and not note:
            untexted.append('note of ' + key)
        out_rows.append(dict(name=name, kind=kind, flags=flags, syntaxes=syntaxes, desc=desc, note=note, plain=plain))

    for name, kind, flags, texts, mods in funcs:
        kind, flags = int(kind), int(flags, 16)
        texts = texts or ''
        base = prose.get(name, (None, None))
        prefix = ':' if flags & 0x20000 else '::' if flags & 0x10000 else ''
        if name in fsyn_over:
            syns = fsyn_over[name]
        else:
            s = base[0]
            if s and s.startswith(':'):
                s = s.lstrip(':')
            if not s or not s.startswith(name + '('):
                s = '%s( <value> )' % name if not s else s
            syns = [prefix + s]
        mods = mods.split('|') if mods else []
        syntaxes = [(syns[i] if i < len(syns) else syns[-1], m) for i, m in enumerate(mods)] if mods else \
            [(syns[0], None)]
        desc = text_over.get(('description', name + '()')) if 'D' in texts else None
        if 'D' in texts and not desc:
            desc = base[1] or 'The %s() function.' % name
        note = text_over.get(('note', name + '()')) if 'N' in texts else None
        if 'N' in texts and not note:
            note = 'Check the arguments of %s() before use.' % name
        out_rows.append(dict(name=name, kind=kind, flags=flags, syntaxes=syntaxes, desc=desc, note=note, plain=None))
    unused = sorted(set(module_over) - cited)
    if unused:
        sys.exit('gen_css_ref.py: module rows that name no row with an extracted syntax: ' + ', '.join(unused))
    if missing:
        sys.exit('gen_css_ref.py: no syntax for the rows ' + ', '.join(missing))
    if untexted:
        sys.exit('gen_css_ref.py: overrides.tsv has no text for the ' + ', '.join(untexted))
    return out_rows, len(rows)


def lit(s):
    if s is None:
        return 'nullptr'
    out = []
    for ch in s:
        if ch in '\\"':
            out.append('\\' + ch)
        elif ch == '?' and out and out[-1] == '?':
            out.append('\\?')  # no trigraph
        elif 32 <= ord(ch) < 127:
            out.append(ch)
        else:
            out.append('\\u%04X' % ord(ch))
    return 'u"' + ''.join(out) + '"'


def info_text(r):
    shown = r['syntaxes'][0][0] if r['syntaxes'] else (r['plain'] or '')
    words = [w for bit, w in ((0x2, '[EXPERIMENTAL]'), (0x1000, '[AVOID]'), (0x4, '[OBSOLETE]')) if r['flags'] & bit]
    return ' '.join(([shown] if shown else []) + words)


def render():
    rows, property_count = build()
    modules = []
    for r in rows:
        for _, m in r['syntaxes']:
            if m is not None and m not in modules:
                modules.append(m)
    lines = ['// Generated by tools/gen_css_ref.py from tools/css_ref; do not edit. Rows in table order (never sorted).', '']
    lines.append('constexpr int kPropertyRowCount = %d;' % property_count)
    lines.append('constexpr int kRowCount = %d;' % len(rows))
    lines.append('constexpr int kModuleCount = %d;' % len(modules))
    lines.append('')
    lines.append('constexpr const char16_t *kModules[] = {')
    lines += ['    %s,' % lit(m) for m in modules]
    lines.append('};')
    lines.append('')
    lines.append('constexpr CssRefSyntax kSyntaxes[] = {')
    first = []
    n = 0
    for r in rows:
        first.append(n)
        for s, m in r['syntaxes']:
            lines.append('    {%s, %s},' % (lit(s), 'kModules[%d]' % modules.index(m) if m is not None else 'nullptr'))
            n += 1
    lines.append('};')
    lines.append('')
    lines.append('constexpr CssRefEntry kRows[] = {')
    for r, f in zip(rows, first):
        if r['desc'] is not None:
            t1, t2 = r['desc'], r['note']
        else:
            t1, t2 = r['note'], None
        lines.append('    {%s, %d, 0x%X, %d, %d, %d, %s, %s, %s, %s},' % (
            lit(r['name']), len(r['name']), r['flags'], r['kind'], f, len(r['syntaxes']), lit(t1), lit(t2),
            lit(r['plain']), lit(info_text(r))))
    lines.append('};')
    lines.append('')
    order = sorted(range(len(rows)), key=lambda i: (rows[i]['name'].lower(), i))
    lines.append('// Row numbers by name ignoring case; rows of one name in table order.')
    lines.append('constexpr uint16_t kNameIndex[] = {')
    for i in range(0, len(order), 16):
        lines.append('    ' + ', '.join(str(x) for x in order[i:i + 16]) + ',')
    lines.append('};')
    return '\n'.join(lines) + '\n'


def main():
    if sys.argv[1:2] == ['--extract']:
        extract(sys.argv[2])
        return 0
    return generated_file.run(pathlib.Path(OUT), render, 'tools/gen_css_ref.py')


sys.exit(main())
