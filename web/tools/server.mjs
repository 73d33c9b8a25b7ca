// server.mjs: a small static file server on the loopback interface, for playing and testing the site.
// SPDX-License-Identifier: GPL-2.0-or-later
//
//   node web/tools/server.mjs SITE_DIR [PORT] [PREFIX]
//
// Serves SITE_DIR on http://127.0.0.1:PORT/PREFIX (PORT 0: any free port), as a
// plain static host would: files only, with their types, a folder's index.html.
import {createServer} from 'node:http';
import {createReadStream, promises as fs} from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.gz': 'application/gzip',
};

// Starts serving; resolves to {server, url}, url ending in "/".
// `hold(urlPath)`, when given, may return a promise: the answer waits for it
// (the tests hold a file back this way, in any browser).
export function serve(root, {port = 0, prefix = '/', quiet = true, hold = null} = {}) {
  const base = ('/' + prefix + '/').replace(/\/+/g, '/');
  const server = createServer(async (request, response) => {
    const fail = (status) => {
      response.writeHead(status, {'Content-Type': 'text/plain; charset=utf-8'});
      response.end(`${status}\n`);
    };
    if (!quiet)
      console.log(`${request.method} ${request.url}`);
    if (request.method !== 'GET' && request.method !== 'HEAD')
      return fail(405);
    let urlPath;
    try {
      urlPath = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      return fail(400);
    }
    if (!urlPath.startsWith(base))
      return fail(404);
    const held = hold?.(urlPath);
    if (held)
      await held;
    let file = path.join(root, path.normalize('/' + urlPath.slice(base.length)));
    try {
      let stat = await fs.stat(file);
      if (stat.isDirectory()) {
        if (!urlPath.endsWith('/')) {
          response.writeHead(301, {Location: urlPath + '/'});
          return response.end();
        }
        file = path.join(file, 'index.html');
        stat = await fs.stat(file);
      }
      // Checked at every use; unchanged since the browser's copy: 304, no body.
      const modified = stat.mtime.toUTCString();
      const headers = {'Cache-Control': 'no-cache', 'Last-Modified': modified};
      const since = Date.parse(request.headers['if-modified-since'] ?? '');
      if (since >= Math.floor(stat.mtimeMs / 1000) * 1000) {
        response.writeHead(304, headers);
        return response.end();
      }
      response.writeHead(200, {
        ...headers,
        'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
        'Content-Length': stat.size,
      });
      if (request.method === 'HEAD')
        return response.end();
      createReadStream(file).pipe(response);
    } catch {
      fail(404);
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({server, url: `http://127.0.0.1:${server.address().port}${base}`});
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [root, port = '8080', prefix = '/'] = process.argv.slice(2);
  if (!root) {
    console.error('usage: node server.mjs SITE_DIR [PORT] [PREFIX]');
    process.exit(2);
  }
  // Ctrl+C stops it, also when started from a script that ignores the signal.
  for (const signal of ['SIGINT', 'SIGTERM'])
    process.on(signal, () => process.exit(0));
  serve(path.resolve(root), {port: Number(port), prefix}).then(
      ({url}) => console.log(`Cinco Pistas: ${url}  (Ctrl+C stops the server)`),
      (error) => {
        console.error(`cannot serve on port ${port}: ${error.message}`);
        process.exit(1);
      });
}
