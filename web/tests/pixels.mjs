// pixels.mjs: PNG pictures decoded by the browser itself, and comparisons of their pixels.
// SPDX-License-Identifier: GPL-2.0-or-later

// Decodes a PNG in `page` (a canvas draws it): {width, height, data} in RGBA.
export async function decodePng(page, png) {
  const {width, height, rgba} = await page.evaluate(async (dataUrl) => {
    const img = new Image();
    img.src = dataUrl;
    await img.decode();
    const canvas = new OffscreenCanvas(img.naturalWidth, img.naturalHeight);
    const g = canvas.getContext('2d', {colorSpace: 'srgb'});
    g.drawImage(img, 0, 0);
    const data = g.getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000)
      binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return {width: canvas.width, height: canvas.height, rgba: btoa(binary)};
  }, `data:image/png;base64,${png.toString('base64')}`);
  return {width, height, data: new Uint8Array(Buffer.from(rgba, 'base64'))};
}

export function pixel(image, x, y) {
  const i = (y * image.width + x) * 4;
  return '#' + [0, 1, 2].map((c) => image.data[i + c].toString(16).padStart(2, '0')).join('').toUpperCase();
}

// Mean absolute difference per channel (0 to 255) of two pictures of one size,
// and the share of pixels that differ by more than 48 in some channel.
// `region` ({left, top, width, height}) limits both to that rectangle.
export function difference(a, b, region = {left: 0, top: 0, width: a.width, height: a.height}) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`sizes differ: ${a.width}×${a.height} and ${b.width}×${b.height}`);
  let sum = 0, changed = 0, pixels = 0;
  for (let y = Math.max(0, region.top); y < Math.min(a.height, region.top + region.height); ++y) {
    for (let x = Math.max(0, region.left); x < Math.min(a.width, region.left + region.width); ++x) {
      const i = (y * a.width + x) * 4;
      let most = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(a.data[i + c] - b.data[i + c]);
        sum += d;
        most = Math.max(most, d);
      }
      if (most > 48)
        ++changed;
      ++pixels;
    }
  }
  return {mean: sum / (pixels * 3), changedShare: changed / pixels};
}
