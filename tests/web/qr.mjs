// The set-up's link as a QR code in the page: the drawing area's menu
// (Shift+F10, then Q) shows the code full screen; zbarimg (zbar-tools)
// reads the page's screenshot back as the page's link to the set-up as it
// stands; Esc closes it.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

// The texts of the QR codes that zbarimg finds in a PNG, one a line; none
// when it finds none.
function readCodes(png) {
  const folder = mkdtempSync(path.join(tmpdir(), "korvalis-qr-"));
  try {
    const file = path.join(folder, "page.png");
    writeFileSync(file, png);
    return execFileSync("zbarimg", ["--quiet", "--raw", "--nodbus", "-Sdisable", "-Sqrcode.enable", file],
                        { encoding: "utf8", timeout: 60000 }).replace(/\n$/, "");
  } catch (error) {
    if (error.status === 4) // zbarimg: no code found
      return "";
    throw error;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// page: the program's page, at its start picture; url: its address without
// a fragment; setupFragment(text): the fragment that carries a set-up.
export async function checkQrCode({ page, url, check, setupFragment }) {
  // The link's set-up is the one the page saves at the same moment.
  await page.keyboard.press("Control+r");
  await page.waitForTimeout(500);
  const [download] = await Promise.all([
    page.waitForEvent("download", { timeout: 60000 }),
    page.keyboard.press("Control+Shift+S"),
  ]);
  const expected = url.replace(/#.*$/, "") + "#" + setupFragment(readFileSync(await download.path(), "utf8"));

  let read = "";
  for (let attempt = 0; attempt < 3 && !read; ++attempt) {
    await page.keyboard.press("Shift+F10");
    await page.waitForTimeout(700);
    await page.keyboard.press("q");
    await page.waitForTimeout(1500);
    read = readCodes(await page.screenshot());
  }
  if (process.env.KORVALIS_WEB_SHOTS)
    writeFileSync(path.join(process.env.KORVALIS_WEB_SHOTS, "qr-code.png"), await page.screenshot());
  check("the menu's QR code reads back as the page's link to the set-up", read === expected,
        `read ${JSON.stringify(read.slice(0, 120))}…, expected ${JSON.stringify(expected.slice(0, 120))}…`);

  await page.keyboard.press("Escape");
  await page.waitForTimeout(1000);
  check("Esc closes the QR code", readCodes(await page.screenshot()) === "");
}
