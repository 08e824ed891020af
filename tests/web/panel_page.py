"""What a test does to the panel page in a browser: waits for it, finds a
window's picture points on the screen and compares its canvas with a picture."""
import base64

from webdriver import WebDriverError

COMPARE = """
const [number, url, tolerance, done] = arguments;
const shown = window.gaugePanel.windows.get(number);
const image = new Image();
image.onerror = () => done({error: 'the picture could not be read'});
image.onload = () => {
  const canvas = shown.canvas;
  if (image.width !== canvas.width || image.height !== canvas.height) {
    done({error: `sizes differ: ${image.width}x${image.height} and ${canvas.width}x${canvas.height}`});
    return;
  }
  const scratch = document.createElement('canvas');
  scratch.width = image.width;
  scratch.height = image.height;
  const context = scratch.getContext('2d');
  context.drawImage(image, 0, 0);
  const a = context.getImageData(0, 0, canvas.width, canvas.height).data;
  const b = shown.context.getImageData(0, 0, canvas.width, canvas.height).data;
  let differing = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (Math.abs(a[i] - b[i]) > tolerance || Math.abs(a[i + 1] - b[i + 1]) > tolerance ||
        Math.abs(a[i + 2] - b[i + 2]) > tolerance) differing += 1;
  }
  done({share: differing / (canvas.width * canvas.height)});
};
image.src = url;
"""


def png_url(path):
    with open(path, "rb") as picture:
        return "data:image/png;base64," + base64.b64encode(picture.read()).decode()


class PanelPage:
    def __init__(self, browser, url):
        self.browser = browser
        browser.go(url)
        self.wait_ready()

    def wait_ready(self, seconds=30):
        self.browser.wait_for("window.gaugePanel && window.gaugePanel.ready", seconds,
                              "the panel's first pictures")

    def open_windows(self):
        return self.browser.run("return window.gaugePanel.open;")

    def screen_point(self, window, x, y):
        """The viewport point showing picture point (x, y) of the window."""
        return self.browser.run("""
            const [number, x, y] = arguments;
            const canvas = window.gaugePanel.windows.get(number).canvas;
            const box = canvas.getBoundingClientRect();
            return [box.left + x * box.width / canvas.width, box.top + y * box.height / canvas.height];
        """, window, x, y)

    def window_box(self, window):
        return self.browser.run("""
            const box = window.gaugePanel.windows.get(arguments[0]).canvas.getBoundingClientRect();
            return [box.left, box.top, box.right, box.bottom, innerWidth, innerHeight];
        """, window)

    def tap(self, window, x, y, pointer_type="touch"):
        self.browser.tap(*self.screen_point(window, x, y), pointer_type=pointer_type)

    def canvas_url(self, window):
        return self.browser.run(
            "return window.gaugePanel.windows.get(arguments[0]).canvas.toDataURL('image/png');",
            window)

    def differing_share(self, window, picture_url, tolerance=24):
        result = self.browser.run_async(COMPARE, window, picture_url, tolerance)
        if "error" in result:
            raise WebDriverError(result["error"])
        return result["share"]

    def wait_until_shows(self, window, picture_url, share=0.01, seconds=10, what="the picture"):
        """Waits until at most `share` of the window's pixels differ from the picture."""
        import time
        deadline = time.time() + seconds
        last = 1.0
        while time.time() < deadline:
            last = self.differing_share(window, picture_url)
            if last <= share:
                return last
            time.sleep(0.1)
        raise AssertionError(f"window {window} did not come to show {what}: "
                             f"{last:.2%} of its pixels differ")
