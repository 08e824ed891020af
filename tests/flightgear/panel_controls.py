"""Every control the panel sends to FlightGear, as a pilot moves it on the
default panel: the hotspots to click or drag (by gauge and rectangle, as
`gaugeview --list-hotspots` names them) and the properties of the protocol's
input that must change. Both the viewer's path and the browser's path play
these moves."""
import re
import subprocess
import xml.etree.ElementTree as ElementTree

# Windows of panels/default/panel.cfg: the main panel, the radio stack and the
# throttle quadrant, opened by their window buttons (idents 10 and 125).
MAIN, RADIOS, QUADRANT = 0, 1, 2
WINDOW_IDENTS = {RADIOS: 10, QUADRANT: 125}


def click(window, spot):
    return ("click", window, spot)


def drag(window, spot, dx, dy):
    return ("drag", window, spot, dx, dy)


# (what, moves, the input chunks that must change[, FlightGear's properties
# set first]). The moves of one entry come in order; then the chunks are
# checked in FlightGear.
CONTROLS = [
    ("battery master off", [click(MAIN, "Ostrel2!Switch #3")], ["master-battery"]),
    ("battery master on", [click(MAIN, "Ostrel2!Switch #3")], ["master-battery"]),
    ("alternator off", [click(MAIN, "Ostrel2!Switch #6")], ["master-alternator"]),
    ("alternator on", [click(MAIN, "Ostrel2!Switch #6")], ["master-alternator"]),
    ("avionics master", [click(MAIN, "Ostrel2!SWavionics #2")], ["master-avionics"]),
    ("avionics master back", [click(MAIN, "Ostrel2!SWavionics #2")], ["master-avionics"]),
    ("COM 1: whole megahertz up, transfer",
     [click(RADIOS, "Radios!RadioComNav1 #6"), click(RADIOS, "Radios!RadioComNav1 #10")],
     ["com1-mhz"]),
    ("COM 2: whole megahertz up, transfer",
     [click(RADIOS, "Radios!RadioComNav2 #6"), click(RADIOS, "Radios!RadioComNav2 #10")],
     ["com2-mhz"]),
    ("NAV 1: whole megahertz up, transfer",
     [click(RADIOS, "Radios!RadioComNav1 #13"), click(RADIOS, "Radios!RadioComNav1 #17")],
     ["nav1-mhz"]),
    ("NAV 2: whole megahertz up, transfer",
     [click(RADIOS, "Radios!RadioComNav2 #13"), click(RADIOS, "Radios!RadioComNav2 #17")],
     ["nav2-mhz"]),
    ("ADF hundreds", [click(RADIOS, "Radios!RadioAdf #5")], ["adf-khz"]),
    ("transponder fourth digit", [click(RADIOS, "Radios!RadioTrans #7")], ["transponder-code"]),
    ("VOR 1 course", [click(MAIN, "Ostrel1!Vor1 #4")], ["nav1-course-deg"]),
    ("VOR 2 course", [click(MAIN, "Ostrel3!Vor2rpm #5")], ["nav2-course-deg"]),
    # The knob's right half reaches beyond the gyro's box: the left part of it.
    ("heading marker", [click(MAIN, "Ostrel0!Gyro #8@left")], ["heading-bug-deg"]),
    ("altimeter setting", [click(MAIN, "Ostrel0!Altimetro #4")], ["altimeter-setting-inhg"]),
    # The levers go where the pointer holds them: FlightGear's own first.
    ("throttle pulled back",
     [drag(MAIN, "Ostrel2!Controls #2", 0, 60)],
     ["throttle", "throttle-current-engine-throttle"],
     {"/controls/engines/current-engine/throttle": 0.75,
      "/controls/engines/engine/throttle": 0.75}),
    ("mixture leaned",
     [drag(MAIN, "Ostrel2!Controls #3", 0, 40)],
     ["mixture", "mixture-current-engine-mixture"],
     {"/controls/engines/current-engine/mixture": 1.0, "/controls/engines/engine/mixture": 1.0}),
    ("propeller lever", [drag(QUADRANT, "Ostrel4!Paso #2", 0, 60)], ["propeller"]),
    ("flaps up", [drag(QUADRANT, "Ostrel4!Flaps #2@left", 0, -300)], ["flaps-lever"],
     {"/controls/flight/flaps": 0.5}),
    ("ignition key back to L",
     [click(MAIN, "Ostrel2!start #2")],
     ["magnetos", "ignition-switches-magnetos"],
     {"/controls/switches/magnetos": 3, "/controls/engines/engine/magnetos": 3}),
    ("ignition key to BOTH",
     [click(MAIN, "Ostrel2!start #3")],
     ["magnetos", "ignition-switches-magnetos"]),
    ("fuel pump", [click(MAIN, "Ostrel2!Switch #9")], ["fuel-pump"]),
    ("carburettor heat",
     [click(MAIN, "Ostrel2!Carbheat #2")],
     ["carburettor-heat", "carburettor-heat-current-engine-carb-heat"]),
    ("pitot heat", [click(MAIN, "Ostrel2!Switch #18")], ["pitot-heat"]),
    ("navigation lights", [click(MAIN, "Ostrel2!swnavlight #2")], ["nav-lights"]),
    ("beacon", [click(MAIN, "Ostrel2!Switch #15")], ["beacon"]),
    ("strobes", [click(MAIN, "Ostrel2!Switch #24")], ["strobe"]),
    ("landing light", [click(MAIN, "Ostrel2!Switch #12")], ["landing-lights"]),
    ("panel lights", [click(MAIN, "Ostrel2!Switch #21")], ["panel-lights-norm"]),
    ("fuel selector left",
     [click(MAIN, "Ostrel2!Fuel_Selector #2")],
     ["left-tank-selected", "right-tank-selected"]),
    ("fuel selector both", [click(MAIN, "Ostrel2!Fuel_Selector #3")], ["right-tank-selected"]),
    ("ignition key to START",
     [click(MAIN, "Ostrel2!start #3")],
     ["starter", "ignition-switches-starter"]),
    ("ignition key back to BOTH",
     [click(MAIN, "Ostrel2!start #2")],
     ["starter", "ignition-switches-starter"]),
]


class Hotspots:
    """`gaugeview --list-hotspots`: each window's rectangles by name."""

    LINE = re.compile(r"^  (\S.*?) at (-?\d+),(-?\d+) (\d+)x(\d+):")

    def __init__(self, gaugeview, panel):
        text = subprocess.run([gaugeview, panel, "--no-settings", "--list-hotspots"],
                              capture_output=True, text=True, check=True).stdout
        self.spots = {}
        window = None
        for line in text.splitlines():
            header = re.match(r"^window (\d+) ", line)
            if header:
                window = int(header.group(1))
                continue
            found = self.LINE.match(line)
            if found and window is not None:
                name = found.group(1)
                x, y, width, height = (int(found.group(i)) for i in range(2, 6))
                self.spots[(window, name)] = (x, y, width, height)

    def point(self, window, spot):
        """The centre of a rectangle; "NAME@left" takes the middle of its left
        third, clear of another gauge's area over the rest."""
        name, _, where = spot.partition("@")
        if (window, name) not in self.spots:
            raise KeyError(f"no hotspot '{name}' in window {window}")
        x, y, width, height = self.spots[(window, name)]
        if where == "left":
            return x + width // 6, y + height // 2
        return x + width // 2, y + height // 2


def input_chunks(protocol_file):
    """The protocol's input direction: (name, node, type) in datagram order."""
    root = ElementTree.parse(protocol_file).getroot()
    chunks = []
    for chunk in root.find("generic").find("input").findall("chunk"):
        chunks.append((chunk.findtext("name"), chunk.findtext("node"), chunk.findtext("type")))
    return chunks


def output_chunks(protocol_file):
    root = ElementTree.parse(protocol_file).getroot()
    return [(chunk.findtext("name"), chunk.findtext("node"), chunk.findtext("type"))
            for chunk in root.find("generic").find("output").findall("chunk")]
