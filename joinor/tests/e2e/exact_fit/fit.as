	processor Q14A
	psect aCOMMON,class=COMMON,space=1
	ds 7
	psect bCOMMON,class=COMMON,space=1
	ds 4
	psect empty,class=COMMON,space=1
	end
