// Chromium driven through its own DevTools protocol over a pipe, without
// playwright: playwright keeps every page in a window of its own and visible,
// so a tab that a second tab sends to the background, as a user's does, is
// only had this way. The browser runs headless in a profile of its own.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";

export class PipeBrowser {
  static async launch(executablePath, args) {
    const profile = mkdtempSync(path.join(os.tmpdir(), "korvalis-tabs-"));
    const child = spawn(executablePath, ["--headless", "--remote-debugging-pipe", `--user-data-dir=${profile}`,
                                         ...args, "about:blank"],
                        { stdio: ["ignore", "ignore", "ignore", "pipe", "pipe"] });
    return new PipeBrowser(child, profile);
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 0;
    this.pending = new Map();
    this.listeners = new Set();
    // A browser that ends fails what still waits for it, rather than
    // leaving the checks hanging.
    this.ended = null;
    const fail = (error) => {
      this.ended = this.ended || error;
      for (const { reject } of this.pending.values()) reject(this.ended);
      this.pending.clear();
    };
    child.once("exit", (code, signal) => fail(new Error(`the browser ended (${code ?? signal})`)));
    child.once("error", fail);
    child.stdio[3].on("error", fail);
    child.stdio[4].on("error", fail);
    let buffered = "";
    child.stdio[4].on("data", (chunk) => {
      buffered += chunk.toString("utf8");
      let end;
      while ((end = buffered.indexOf("\0")) >= 0) {
        const message = JSON.parse(buffered.slice(0, end));
        buffered = buffered.slice(end + 1);
        if (message.id !== undefined && this.pending.has(message.id)) {
          const { resolve, reject } = this.pending.get(message.id);
          this.pending.delete(message.id);
          if (message.error) reject(new Error(`${message.error.message} (${message.error.code})`));
          else resolve(message.result);
        } else {
          for (const listener of this.listeners) listener(message);
        }
      }
    });
  }

  send(method, params = {}, sessionId = undefined) {
    const id = ++this.nextId;
    if (this.ended)
      return Promise.reject(this.ended);
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      this.child.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + "\0");
    });
  }

  // The first event of that name for which accept is true.
  waitFor(method, accept = () => true, timeout = 60000) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => { this.listeners.delete(listener); reject(new Error(`no ${method}`)); }, timeout);
      const listener = (message) => {
        if (message.method === method && accept(message.params)) {
          clearTimeout(timer);
          this.listeners.delete(listener);
          resolve(message.params);
        }
      };
      this.listeners.add(listener);
    });
  }

  // A new tab in the browser's one window, attached: its id and session.
  async newTab(url) {
    const { targetId } = await this.send("Target.createTarget", { url, newWindow: false });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    return { targetId, sessionId };
  }

  async evaluate(tab, expression) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate",
      { expression, returnByValue: true, awaitPromise: true }, tab.sessionId);
    if (exceptionDetails) throw new Error(exceptionDetails.text);
    return result.value;
  }

  // A key with modifiers (Ctrl 2, Shift 8) pressed and let go in the tab.
  async press(tab, { key, code, keyCode, modifiers }) {
    for (const type of ["keyDown", "keyUp"])
      await this.send("Input.dispatchKeyEvent",
        { type, key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, modifiers }, tab.sessionId);
  }

  async click(tab, x, y) {
    for (const type of ["mousePressed", "mouseReleased"])
      await this.send("Input.dispatchMouseEvent", { type, x, y, button: "left", clickCount: 1 }, tab.sessionId);
  }

  // The profile goes too; the browser's helpers may still be writing into
  // it for a moment after the browser ended.
  async close() {
    if (this.child.exitCode === null && this.child.signalCode === null) {
      const ended = new Promise((resolve) => this.child.once("exit", resolve));
      this.child.kill();
      await ended;
    }
    rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
}
