// Runs JSLint (the edition of 2015-05-08, whose messages the engine knows) over one file and prints one finding per
// line: "error, line L, char C:" and the message (L and C from 1); the edition and a clean result as "comment, line 0, char 0:"
// lines. Usage: node wrapper2.js [--option[=value] ...] FILE. An option without a value is true; "true" and
// "false" are booleans, digits are numbers.
'use strict';

const fs = require('fs');
const path = require('path');
const vm = require('vm');

const edition = path.join(__dirname, '..', 'node', 'node_modules', 'jslint', 'lib', 'jslint-2015-05-08.js');

let file = null;
const options = {};
for (const argument of process.argv.slice(2)) {
  const option = /^--([^=]+)(?:=(.*))?$/s.exec(argument);
  if (!option) {
    file = argument;
    continue;
  }
  const text = option[2] === undefined ? 'true' : option[2];
  if (text === 'true' || text === 'false') {
    options[option[1]] = text === 'true';
  } else if (/^\d+$/.test(text)) {
    options[option[1]] = Number(text);
  } else {
    options[option[1]] = text;
  }
}

function print(head, line, column, message) {
  process.stdout.write(head + ', line ' + line + ', char ' + column + ':' +
                       String(message).replace(/[\r\n]+/g, ' ') + '\n');
}

if (file === null) {
  print('Input Error', 0, 0, 'No file was named.');
  process.exit(0);
}
let source;
try {
  source = fs.readFileSync(file, 'utf8');
} catch (failure) {
  print('Input Error', 0, 0, 'Cannot read the file: ' + failure.message);
  process.exit(0);
}
const context = vm.createContext({});
vm.runInContext(fs.readFileSync(edition, 'utf8'), context, { filename: edition });
const data = context.jslint(source, options, options.predef);
print('comment', 0, 0, 'JSLint edition ' + data.edition);
for (const warning of data.warnings) {
  if (warning.code === 'stopping') continue;
  // This edition counts lines and columns from 0.
  print('error', warning.line + 1, warning.column + 1, warning.message);
}
if (data.stop) {
  print('error', 0, 0, 'JSLint was unable to finish.');
} else if (data.warnings.length === 0) {
  print('comment', 0, 0, 'No warnings found.');
}
