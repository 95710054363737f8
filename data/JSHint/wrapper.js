// Runs JSHint over one file and prints one finding per line in the form that --format gives ("{l}" the line,
// "{c}" the column, "{m}" the message). Usage: node wrapper.js --format="..." [--option=value ...] FILE
// Option values "true" and "false" are booleans, digits are numbers, anything else is text.
'use strict';

const fs = require('fs');
const path = require('path');
const { JSHINT } = require(path.join(__dirname, '..', 'node', 'node_modules', 'jshint'));

let format = 'error, line {l}, char {c}:{m}';
let file = null;
const options = {};
for (const argument of process.argv.slice(2)) {
  const option = /^--([^=]+)(?:=(.*))?$/s.exec(argument);
  if (!option) {
    file = argument;
    continue;
  }
  const name = option[1];
  const text = option[2] === undefined ? 'true' : option[2];
  if (name === 'format') {
    format = text;
  } else if (text === 'true' || text === 'false') {
    options[name] = text === 'true';
  } else if (/^\d+$/.test(text)) {
    options[name] = Number(text);
  } else {
    options[name] = text;
  }
}

function print(line, column, message) {
  const text = format.replace('{l}', String(line)).replace('{c}', String(column)).replace('{m}', message);
  process.stdout.write(text.replace(/[\r\n]+/g, ' ') + '\n');
}

if (file === null) {
  process.stdout.write('Input Error, line 0, char 0:No file was named.\n');
  process.exit(0);
}
let source;
try {
  source = fs.readFileSync(file, 'utf8');
} catch (failure) {
  process.stdout.write('Input Error, line 0, char 0:Cannot read the file: ' + failure.message + '\n');
  process.exit(0);
}
try {
  JSHINT(source, options);
} catch (failure) {
  process.stdout.write('Input Error, line 0, char 0:' + String(failure.message).replace(/[\r\n]+/g, ' ') + '\n');
  process.exit(0);
}
for (const finding of JSHINT.errors) {
  if (finding) print(finding.line, finding.character, finding.reason);
}
