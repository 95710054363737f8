// Writes svg-mathml-facts.json, the pinned input of the SVG and MathML parts of gen_html_config.py, from unpacked
// npm packages:
//
//   npm pack svg-element-attributes@2.2.0 svg-tag-names@3.0.1 mathml-tag-names@4.0.0
//   (integrity, in that order:
//    sha512-t/7bOuynnY9XNkGAiMFq7nNsSqzoBQj4PZ1luVaSE1l2iZqAb1HctffddeQcKbXgYtBcHuzp6oauj5FWwo/mOw==
//    sha512-R5EDS44RQSOwwKIOOUZLKZggMeFL8fDSSZr1hVK5Z0KkyuGVOZfyepBZDkPu/aoL+hSOysxxvAk8uN4yN2LOMQ==
//    sha512-aa6AU2Pcx0VP/XWnh8IGL0SYSgQHDT6Ucror2j2mXeFAlN3ahaNs8EZtG1YiticMkSLj3Gt6VPFfZogt7G5iFQ==)
//   for f in *.tgz; do mkdir -p "x/${f%.tgz}" && tar xzf "$f" -C "x/${f%.tgz}"; done
//   node tools/cfgc/inputs/extract-foreign.mjs x > tools/cfgc/inputs/svg-mathml-facts.json
//
// The packages carry: the elements of SVG 1.1, SVG Tiny 1.2 and SVG 2 (svg-tag-names), the attributes of each of
// them ("*" = every element; svg-element-attributes) and the elements of MathML 1 to 4 (mathml-tag-names). Only names
// are kept; what they lack is written by hand in gen_html_config.py.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const dir = resolve(process.argv[2] ?? '.');
const pkg = (name) => `${dir}/${name}/package`;
const version = (name) => JSON.parse(readFileSync(`${pkg(name)}/package.json`, 'utf8')).version;
const load = async (name) => import(pathToFileURL(`${pkg(name)}/index.js`));

const { svgElementAttributes } = await load('svg-element-attributes-2.2.0');
const { svgTagNames } = await load('svg-tag-names-3.0.1');
const { mathmlTagNames } = await load('mathml-tag-names-4.0.0');

const sorted = (list) => [...list].sort();
const svgAttributes = {};
for (const key of sorted(Object.keys(svgElementAttributes))) svgAttributes[key] = sorted(svgElementAttributes[key]);

const facts = {
  packages: {
    'svg-element-attributes': version('svg-element-attributes-2.2.0'),
    'svg-tag-names': version('svg-tag-names-3.0.1'),
    'mathml-tag-names': version('mathml-tag-names-4.0.0'),
  },
  svgElements: sorted(svgTagNames),
  svgAttributes,
  mathmlElements: sorted(mathmlTagNames),
};
process.stdout.write(JSON.stringify(facts, null, 1) + '\n');
