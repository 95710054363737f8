// Writes html-aria-facts.json, the pinned input of gen_html_config.py, from unpacked npm packages:
//
//   npm pack @webref/elements@2.9.0 html-element-attributes@3.5.0 html-event-attributes@2.2.0 \
//            html-void-elements@3.0.0 aria-query@5.3.2
//   (integrity, in that order:
//    sha512-L88NWGNPOkc0zLskdasdVU7Djn6MMkCxxL/XNEHWMIle1VhwaS1k/KstR9zp6aDbGxS6MHITRu4n08zm1nnVrQ==
//    sha512-rU2BFhp0kQla9sqPBI46C+zbP6PFOtD7z6XNAJ6as+cGecCDXLx0W3aIs6XdPLmBBG/Fy1meRi/n65Exofz4Qw==
//    sha512-RMkzFsa/KQQ/j5nXMwjQY3p50IzElwlJAXfckcI8Ea4Od8JiHDkJQ6nJe/D8jzLCn8VE7OW8jSPtnOZETZLtEg==
//    sha512-bEqo66MRXsUGxWHV5IP0PUiAWwoEjba4VCzg0LjFJBpchPaTfyfCKTG6bc5F8ucKec3q5y6qOdGyYTSBEvhCrg==
//    sha512-COROpnaoap1E2F000S62r6A60uHZnmlvomhfyT2DlTcrY1OrBKn2UhH7qn5wTC9zMvD0AY7csdPSNwKP+7WiQw==)
//   for f in *.tgz; do mkdir -p "x/${f%.tgz}" && tar xzf "$f" -C "x/${f%.tgz}"; done
//   node tools/cfgc/inputs/extract.mjs x > tools/cfgc/inputs/html-aria-facts.json
//
// The packages carry: the elements of the WHATWG HTML standard with their obsolete flag (@webref/elements, html.json),
// the attributes of each element of HTML 4.01 and of the WHATWG standard ("*" = global; html-element-attributes),
// the event handler content attributes (html-event-attributes), the void elements (html-void-elements) and the
// WAI-ARIA roles, states and properties with their value types (aria-query). Only names and types are kept.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const dir = resolve(process.argv[2] ?? '.');
const pkg = (name) => `${dir}/${name}/package`;
const version = (name) => JSON.parse(readFileSync(`${pkg(name)}/package.json`, 'utf8')).version;
const load = async (name) => import(pathToFileURL(`${pkg(name)}/index.js`));

const webref = JSON.parse(readFileSync(`${pkg('webref-elements-2.9.0')}/html.json`, 'utf8'));
const { htmlElementAttributes } = await load('html-element-attributes-3.5.0');
const { htmlEventAttributes } = await load('html-event-attributes-2.2.0');
const { htmlVoidElements } = await load('html-void-elements-3.0.0');
const aria = createRequire(import.meta.url)(`${pkg('aria-query-5.3.2')}/lib/index.js`);

const sorted = (list) => [...list].sort();
const attributes = {};
for (const key of sorted(Object.keys(htmlElementAttributes))) attributes[key] = sorted(htmlElementAttributes[key]);
const props = {};
for (const [name, def] of sorted([...aria.aria.entries()].map(([k, v]) => [k, v]))) {
  props[name] = { type: def.type };
  if (def.values) props[name].values = def.values.map(String);
  if (def.allowundefined) props[name].allowundefined = true;
}
const roles = sorted([...aria.roles.entries()].filter(([, r]) => !r.abstract).map(([name]) => name));

const facts = {
  packages: {
    '@webref/elements': version('webref-elements-2.9.0'),
    'html-element-attributes': version('html-element-attributes-3.5.0'),
    'html-event-attributes': version('html-event-attributes-2.2.0'),
    'html-void-elements': version('html-void-elements-3.0.0'),
    'aria-query': version('aria-query-5.3.2'),
  },
  elements: webref.elements.map((e) => ({ name: e.name, obsolete: e.obsolete === true, href: e.href })),
  attributes,
  eventHandlers: sorted(htmlEventAttributes),
  voidElements: sorted(htmlVoidElements),
  ariaProperties: props,
  ariaRoles: roles,
};
process.stdout.write(JSON.stringify(facts, null, 1) + '\n');
