// The command line of a linter wrapper: "--name=value" and "--name" options ("true" and "false" become booleans,
// digits numbers, a bare option true) and the file, the one argument that is not an option.
'use strict';

function readCommandLine(argv) {
  const options = {};
  let file = null;
  for (const argument of argv) {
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
  return { options, file };
}

module.exports = { readCommandLine };
