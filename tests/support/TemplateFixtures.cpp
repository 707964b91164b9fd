// The shared templates and translation tables, with the R7 files they convert into.
#include "TemplateFixtures.h"

namespace testsupport {

const std::string kLongItemName(150, 'n');

// R1 table: an indexed account file, one file with three sections, the firmware section of the
// "rom" group (found wherever its file lies), the web users, and an item whose R7 key is longer
// than a lookup answers.
const std::string kR1Table = R"(<?xml version="1.0" encoding="UTF-8"?>
<autopTranslator>
  <account>
    <object name="account" path="/vantoro/config/voip/sipAccount$.cfg" section="account" indexMask="$" range="0-15" note="Account settings">
      <item name="enable" key="Enable" valueType="boolean"/>
      <item name="label" key="Label" valueType="string"/>
      <item name="call_waiting" key="NoCallWaiting" valueType="!boolean"/>
    </object>
  </account>
  <network>
    <object name="network" path="/vantoro/config/system.ini" note="Network settings">
      <item name="dhcp" section="WAN" key="DHCP" valueType="boolean"/>
      <item name="lldp" section="LLDP" key="Off" valueType="!boolean"/>
      <item name="vlan" section="VLAN" key="Off" valueType="!boolean"/>
    </object>
  </network>
  <rom>
    <object name="firmware" path="/rom/" section="firmware" note="Firmware">
      <item name="url" key="url" valueType="string"/>
    </object>
  </rom>
  <security>
    <object name="security" path="/vantoro/config/.htpasswd" section="user_password" note="Web users">
      <item name="user_password" valueType="string"/>
    </object>
  </security>
  <long>
    <object name="long" path="/long.cfg" section="s">
      <item name=")" + kLongItemName + R"(" key="k"/>
    </object>
  </long>
</autopTranslator>
)";

// R2 table: sections inside the file's keys, a nested object for the 802.1X keys, the password
// file's user lines, and a group without a note.
const std::string kR2Table = R"(<?xml version="1.0" encoding="UTF-8"?>
<autopTranslator>
  <network>
    <object name="network" path="/phone/config/system.ini" note="Network settings">
      <item name="dhcp" section="WAN" key="DHCP"/>
      <item name="lldp" section="LLDP" key="Off" valueType="!boolean"/>
      <object name="802_1x" section="802.1X">
        <item name="identity" key="identity"/>
      </object>
    </object>
  </network>
  <account>
    <object name="account" path="/config/voip/sipAccount$.cfg" section="account" indexMask="$" range="0-15" note="Account settings">
      <item name="label" key="Label"/>
      <item name="call_waiting" key="NoCallWaiting" valueType="!boolean"/>
    </object>
  </account>
  <security>
    <object name="security" path="/phone/config/.htpasswd">
      <item name="user" section="user"/>
      <item name="del_user" section="del_user"/>
    </object>
  </security>
</autopTranslator>
)";

// Every R1 rule: a key before the first section, "path" and "Path", keys before the path, a
// skipped '#' key, inverted booleans (0, 1, 2 and empty), an unsupported key, a group that
// comes back, the firmware fields, two password sections (one user name from "UserName", one
// default) and an unsupported value with a dot.
const char kR1Template[] = R"(; K4x template
Orphan = 1
[ account ]
path = /config/voip/sipAccount0.cfg
Enable = 1
#Label = skipped
Label = Front desk
NoCallWaiting = 0
[ WAN ]
path = /config/system.ini
DHCP = 1
Foo = 3
[ LLDP ]
path = /config/system.ini
Off = 2
[ account ]
Label = Lobby
Path = /config/voip/sipAccount1.cfg
Enable = 0
NoCallWaiting = 1
[ firmware ]
server_type = tftp
server_ip = 10.0.0.5
server_port = 69
login_name = admin
login_pswd = secret
firmware_name = k40.rom
[ UserName ]
admin = boss
[ AdminPassword ]
Password = adm1n
[ UserPassword ]
Password = us3r
[ VLAN ]
path = /config/system.ini
Off =
Proxy = 10.0.0.1
)";

const char kR1Expected[] = R"(#!version:1.0.0.1
## the file header "#!version:1.0.0.1" can not be edited or deleted. ##


# Account settings
account.1.enable = 1
account.1.label = Front desk
account.1.call_waiting = 1


# Network settings
network.dhcp = 1


# The R7 configuration files do not support the following parameter(s).
# Foo = 3

# Network settings
network.lldp = 0


# The R7 configuration files do not support the following parameter(s).
# Label = Lobby

# Account settings
account.2.enable = 0
account.2.call_waiting = 0


# Firmware
firmware.url = tftp://admin:secret@10.0.0.5:69/k40.rom


# The R7 configuration files do not support the following parameter(s).
# admin = boss

# Web users
security.user_password = boss:adm1n
security.user_password = user:us3r


# Network settings
network.vlan = 0


# The R7 configuration files do not support the following parameter(s).
# Proxy = 10.0.0.1
)";

// Every R2 rule: a path up to the comma, a tab after the tag, keys split at their dot, an
// 802.1X key, a skipped '#' key, a key without a dot, and the user lines of the password file.
const std::string kR2Template = std::string(R"(; K5x template
[ cfg:/config/system.ini,reboot=1 ]
WAN.DHCP = 0
#WAN.Skipped = 1
802.1X.identity = bob
LLDP.Off = 0
Enable = 1
[ bin:)") + "\t" + R"(/config/voip/sipAccount1.cfg ]
account.Label = Desk
account.NoCallWaiting = 2
[ psw:/phone/config/.htpasswd ]
admin = s3cret
-guest = x
)";

const std::string kR2Expected = std::string(R"(#!version:1.0.0.1
## the file header "#!version:1.0.0.1" can not be edited or deleted. ##


# Network settings
network.dhcp = 0
network.802_1x.identity = bob
network.lldp = 1


# The R7 configuration files do not support the following parameter(s).
# Enable = 1

# Account settings
account.2.label = Desk
account.2.call_waiting = 0

)") + "\n# \n" + R"(security.user = admin:s3cret
security.del_user = guest:x
)";

// A template of one parameter, for the tests of what happens around the conversion.
const char kSmallR1Template[] = "[ WAN ]\npath = /config/system.ini\nDHCP = 1\n";
const char kSmallR1Expected[] = "#!version:1.0.0.1\n"
                                "## the file header \"#!version:1.0.0.1\" can not be edited or deleted. ##\n"
                                "\n"
                                "\n# Network settings\n"
                                "network.dhcp = 1\n";

} // namespace testsupport
