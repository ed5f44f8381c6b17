	processor Q14A
	psect aCOMMON,class=COMMON,space=1
	ds 7
	psect bCOMMON,class=COMMON,space=1
	ds 5
	DABS 1,123,5
	end
