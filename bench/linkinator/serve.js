// A static web server for the link benchmarks: serves the files of FOLDER on 127.0.0.1:PORT (0: a free port, printed
// on the first line of standard output) with keep-alive, until it is ended.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const [folder, port] = process.argv.slice(2);
const types = { '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.gif': 'image/gif' };
const root = path.resolve(folder);
const server = http.createServer((request, response) => {
  const name = path.resolve(root, '.' + decodeURIComponent(new URL(request.url, 'http://x').pathname));
  if (!name.startsWith(root + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  fs.readFile(name, (error, data) => {
    if (error) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(name)] || 'application/octet-stream',
      'Content-Length': data.length,
    });
    response.end(request.method === 'HEAD' ? undefined : data);
  });
});
server.listen(Number(port || 0), '127.0.0.1', 511, () => console.log(server.address().port));
