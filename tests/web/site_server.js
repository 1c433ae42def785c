// A static server for the built site on 127.0.0.1, for the browser tests and
// figures: any port, files that can be made to go missing, and the bytes it
// sent counted.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.bmp': 'image/bmp',
  '.wav': 'audio/wav',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves `root`; names in `missing` answer 404 as if absent, names in
// `replace` answer with the bytes given there. Resolves to {url, close,
// sent, offline}; while `offline(true)` holds, every request fails as with
// the network gone.
function serveSite(root, {missing = [], replace = {}} = {}) {
  const sent = {bytes: 0, files: []};
  let gone = false;
  const server = http.createServer((request, response) => {
    if (gone) {
      request.socket.destroy();
      return;
    }
    let name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (name === '/')
      name = '/index.html';
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep) || missing.includes(path.basename(file)) ||
        !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404, {'Content-Type': 'text/plain'});
      response.end('not found');
      return;
    }
    const bytes = replace[path.basename(file)] || fs.readFileSync(file);
    sent.bytes += bytes.length;
    sent.files.push(path.basename(file));
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': bytes.length,
      'Cache-Control': 'no-store',
    });
    response.end(bytes);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      resolve({
        url: `http://127.0.0.1:${port}/`,
        sent,
        offline: (value) => {
          gone = value;
        },
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

module.exports = {serveSite};
